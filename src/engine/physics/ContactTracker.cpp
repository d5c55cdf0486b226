#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"

namespace Cordial {

namespace {

constexpr float TouchDistance = 0.03f;  ///< The solver keeps resting bodies up to about this far apart.

/// Visits the components with a contact hook of a collider's object, and of its whole when that is another object,
/// until `visit` answers true; says whether it did.
template <class Visit>
bool AnyListener(const SceneObject& own, const SceneObject& whole, const Visit& visit) {
    const auto inObject = [&visit](const SceneObject& object) {
        return std::ranges::any_of(object.Components(), [&visit](Component* component) {
            return component->Type().hearsContacts && visit(*component);
        });
    };
    return inObject(own) || (&whole != &own && inObject(whole));
}

/// Calls the running listeners of a collider, while both colliders live.
template <class Call>
void ForEachListener(Ref<Collider> own, const SceneObject& whole, Ref<Collider> other, const Call& call) {
    std::vector<Ref<Component>> listeners;
    AnyListener(own->Owner(), whole, [&listeners](Component& listener) {
        listeners.emplace_back(&listener);
        return false;
    });
    for (const Ref<Component> listener : listeners) {
        if (own && other && listener && listener->IsActiveAndEnabled()) {
            Guarded(listener, [&] { call(*listener); });
        }
    }
}

}  // namespace

void ContactTracker::Find(std::span<Collider* const> colliders, const PhysicsSettings& settings) {
    std::swap(contacts, earlier);
    contacts.clear();
    for (Collider* collider : colliders) {
        const bool wasHeard = std::exchange(collider->isHeard, IsHeard(*collider));
        // What was not measured while nobody listened has to be now.
        collider->areContactsStale |= collider->isHeard && !wasHeard;
    }
    for (size_t i = 0; i < colliders.size(); ++i) {
        Collider& first = *colliders[i];
        const Extent reach = first.bounds.Grown(TouchDistance);
        for (Collider* second : colliders.subspan(i + 1)) {
            // Fixed scenery, having no body, counts as one. A contact that nobody would hear of is not measured.
            if ((first.isHeard || second->isHeard) && reach.Overlaps(second->bounds) &&
                first.carrier.Get() != second->carrier.Get() &&
                settings.Touch(first.known.layer, second->known.layer)) {
                Examine(first, *second);
            }
        }
        first.areContactsStale = false;
    }
}

void ContactTracker::Examine(Collider& first, Collider& second) {
    Contact contact{{first.Serial(), second.Serial()}, first, second, {}, first.isTrigger || second.isTrigger};
    const Contact* before = Lookup(earlier, contact);
    contact.isNew = !before;
    if (first.areContactsStale || second.areContactsStale) {
        contact.gap = first.known.volume.GapTo(second.known.volume);
    } else if (before) {
        contact.gap = before->gap;
    } else {
        return;
    }
    if (contact.gap.distance <= TouchDistance) {
        contacts.push_back(contact);
    }
}

const ContactTracker::Contact* ContactTracker::Lookup(const std::vector<Contact>& list, const Contact& wanted) {
    const auto found = std::ranges::lower_bound(list, wanted.key, {}, &Contact::key);
    return found != list.end() && found->key == wanted.key && found->isTrigger == wanted.isTrigger ? &*found : nullptr;
}

void ContactTracker::Report() const {
    for (const Contact& contact : earlier) {
        if (!Lookup(contacts, contact)) {
            Tell(contact, Change::Exit);
        }
    }
    for (const bool triggers : {false, true}) {
        for (const Contact& contact : contacts) {
            if (contact.isTrigger != triggers) {
                continue;
            }
            if (contact.isNew) {
                Tell(contact, Change::Enter);
            }
            Tell(contact, Change::Stay);
        }
    }
}

bool ContactTracker::IsHeard(const Collider& collider) {
    return AnyListener(collider.Owner(), WholeOf(collider), [](const Component&) { return true; });
}

SceneObject& ContactTracker::WholeOf(const Collider& collider) {
    return collider.carrier ? collider.carrier->Owner() : collider.Owner();
}

void ContactTracker::Tell(const Contact& contact, Change change) {
    static constexpr std::array TriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                             &Component::OnTriggerExit};
    static constexpr std::array CollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                               &Component::OnCollisionExit};
    const auto hook = static_cast<size_t>(change);
    const auto tellSide = [&](Ref<Collider> own, Ref<Collider> other, Vec3 normal) {
        if (!own || !other) {
            return;
        }
        // An ended contact's collider may have changed its body since the step began.
        const auto wholeOf = [change](const Collider& collider) -> SceneObject& {
            return change == Change::Exit ? collider.Whole() : WholeOf(collider);
        };
        const SceneObject& ownWhole = wholeOf(*own);
        if (contact.isTrigger) {
            ForEachListener(own, ownWhole, other, [&](Component& listener) { (listener.*TriggerHooks[hook])(*other); });
        } else {
            const Collision collision{*own, *other, wholeOf(*other), contact.gap.point, normal};
            ForEachListener(own, ownWhole, other,
                            [&](Component& listener) { (listener.*CollisionHooks[hook])(collision); });
        }
    };
    // An earlier callback of this step may have switched one of them off.
    const auto isOn = [](const Collider* collider) { return collider && collider->IsActiveAndEnabled(); };
    if (change == Change::Exit || (isOn(contact.first) && isOn(contact.second))) {
        tellSide(contact.first, contact.second, contact.gap.normal);
        tellSide(contact.second, contact.first, -contact.gap.normal);
    }
}

}  // namespace Cordial
