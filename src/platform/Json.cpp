#include "platform/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace Cordial {
namespace {

using Document = nlohmann::ordered_json;

/// Deeper documents are refused, because values are copied and destroyed recursively.
constexpr int MaxDepth = 200;

// Copies a parsed node and all below it. The recursion is bounded because Parse has already
// refused documents that are too deep.
Json FromDocument(const Document& node) {
    switch (node.type()) {
    case Document::value_t::boolean: return node.get<bool>();
    case Document::value_t::number_integer: return node.get<std::int64_t>();
    case Document::value_t::number_unsigned:
        // The parser marks whole numbers without a minus sign as unsigned. Those up to
        // 9223372036854775807 stay integers; larger ones become doubles and may lose their last
        // digits.
        return std::in_range<std::int64_t>(node.get<std::uint64_t>()) ? Json(node.get<std::int64_t>())
                                                                      : Json(node.get<double>());
    case Document::value_t::number_float: return node.get<double>();
    case Document::value_t::string: return node.get<std::string>();
    case Document::value_t::array: {
        Json::Array elements;
        elements.reserve(node.size());
        for (const Document& element : node) {
            elements.push_back(FromDocument(element));
        }
        return elements;
    }
    case Document::value_t::object: {
        Json::Object members;
        members.reserve(node.size());
        for (const auto& member : node.items()) {
            members.emplace_back(member.key(), FromDocument(member.value()));
        }
        return members;
    }
    default: return {};
    }
}

// The kinds are tested one by one, and what is left at the end is null. Integers are kept apart
// from doubles, so 1 is written as 1 and 1.0 as 1.0.
Document ToDocument(const Json& json) {
    if (json.IsArray()) {
        Document elements = Document::array();
        for (const Json& element : json.AsArray()) {
            elements.push_back(ToDocument(element));
        }
        return elements;
    }
    if (json.IsObject()) {
        Document members = Document::object();
        for (const auto& [key, member] : json.AsObject()) {
            members[key] = ToDocument(member);
        }
        return members;
    }
    if (json.IsString()) {
        return json.AsString();
    }
    if (json.IsNumber()) {
        return json.IsInteger() ? Document(json.AsInteger()) : Document(json.AsNumber());
    }
    return json.IsBool() ? Document(json.AsBool()) : Document();
}

// Goes through the shortest decimal text: 0.1f cast directly would be written as
// 0.10000000149011612, but its digits "0.1" read back as the double 0.1.
double Widen(float value) {
    const std::string digits = fmt::format("{}", value);
    double wide = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value(value) {}
Json::Json(std::int64_t value) : value(value) {}
Json::Json(double value) : value(value) {}
Json::Json(float value) : value(Widen(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(std::string_view value) : value(std::string(value)) {}
// Without this constructor a string literal would turn into a bool, because a pointer converts to
// bool before any class type is considered.
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(Array value) : value(std::move(value)) {}
Json::Json(Object value) : value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    // Runs during parsing, so a document that is too deep is given up before its whole tree is
    // built. The JsonError is not one of the parser's own exceptions and passes the catch below
    // untouched.
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > MaxDepth) {
            throw JsonError("nested too deeply");
        }
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth));
    } catch (const Document::exception& error) {
        const std::string_view message = error.what();
        // The parser's messages start with a tag such as "[json.exception.parse_error.101] "; the
        // text after it is kept.
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }
}

std::string Json::Dump(int indent) const {
    // The replace handler writes a substitute character for invalid UTF-8, where the default
    // handler would throw.
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

bool Json::IsNull() const {
    return std::holds_alternative<std::nullptr_t>(value);
}
bool Json::IsBool() const {
    return std::holds_alternative<bool>(value);
}
bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(value);
}
bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(value);
}
bool Json::IsString() const {
    return std::holds_alternative<std::string>(value);
}
bool Json::IsArray() const {
    return std::holds_alternative<Array>(value);
}
bool Json::IsObject() const {
    return std::holds_alternative<Object>(value);
}

// The one checked way into the variant, behind the As methods. The message quotes at most the
// first 40 bytes of the value, so a large document does not flood it.
template <class T>
const T& Json::As(const char* kind) const {
    constexpr size_t QuotedLength = 40;
    if (const T* held = std::get_if<T>(&value)) {
        return *held;
    }
    throw JsonError(fmt::format("expected {}, found {}", kind, Dump().substr(0, QuotedLength)));
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}
std::int64_t Json::AsInteger() const {
    return As<std::int64_t>("a whole number");
}
double Json::AsNumber() const {
    // An integer is accepted as a number too, but beyond 2^53 a double cannot hold each one
    // exactly.
    return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number");
}
const std::string& Json::AsString() const {
    return As<std::string>("a text");
}
const Json::Array& Json::AsArray() const {
    return As<Array>("an array");
}
const Json::Object& Json::AsObject() const {
    return As<Object>("an object");
}

// Searches from the front, so the cost grows with the number of members. The pointer leads into
// this value and does not outlive a change that moves its members.
const Json* Json::Find(std::string_view key) const {
    if (const Object* members = std::get_if<Object>(&value)) {
        for (const auto& [name, member] : *members) {
            if (name == key) {
                return &member;
            }
        }
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null stands for every missing member, so lookups can be chained: json["a"]["b"]
    // is null when there is no "a".
    static const Json Missing;
    const Json* member = Find(key);
    return member ? *member : Missing;
}

Json& Json::Set(std::string_view key, Json member) {
    if (IsNull()) {
        value = Object();
    }
    // Any kind but null or an object makes std::get throw. A replaced member keeps its place in
    // the order, and a new one goes last.
    auto& members = std::get<Object>(value);
    const auto found = std::ranges::find(members, key, &Object::value_type::first);
    if (found == members.end()) {
        members.emplace_back(key, std::move(member));
    } else {
        found->second = std::move(member);
    }
    return *this;
}

Json& Json::Add(Json element) {
    if (IsNull()) {
        value = Array();
    }
    std::get<Array>(value).push_back(std::move(element));
    return *this;
}

// Laying {"a":{"y":3},"b":4} over {"a":{"x":1,"y":2}} gives {"a":{"x":1,"y":3},"b":4}. A null
// among the overrides replaces the member with null and does not remove it.
void Json::Merge(const Json& overrides) {
    if (!IsObject() || !overrides.IsObject()) {
        *this = overrides;
        return;
    }
    for (const auto& [key, member] : overrides.AsObject()) {
        // A missing member starts as null, which is no object, so the merge below simply takes the
        // override.
        Json merged = (*this)[key];
        merged.Merge(member);
        Set(key, std::move(merged));
    }
}

// 1 equals 1.0, but two integers are compared as integers, without rounding. Objects are equal
// only when their members also come in the same order.
bool Json::operator==(const Json& other) const {
    return IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger() ? AsNumber() == other.AsNumber()
                                                                              : value == other.value;
}

}  // namespace Cordial
