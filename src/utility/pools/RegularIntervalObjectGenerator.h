/*
 * Places pooled copies at even steps, after the last or before the first. Start fills the row
 * through Init, which returns the copies in use and restarts the count.
 */
#pragma once

#include "utility/pools/ObjectPool.h"

namespace Cordial::QuarryUtilities {

/// A pool that lays its copies out in a row, from where it stands.
template <class T>
class RegularIntervalObjectGenerator : public ObjectPool<T> {
public:
    void Describe(Fields& fields) override {
        ObjectPool<T>::Describe(fields);
        fields.Add("objectDistance", objectDistance).Add("startGenerateNum", startGenerateNum);
    }

    void Awake() override {
        ObjectPool<T>::Awake();
        // Fixed here, so moving the generator later doesn't shift where new copies go.
        startPosition = this->Owner().Position();
    }

    void Start() override { Init(); }

    virtual void Init() {
        this->ReturnAllInstance();
        totalObjectCount = 0;
        for (int i = 0; i < startGenerateNum; ++i) {
            GenerateAtLast();
        }
    }

    virtual T& GenerateAtLast() {
        T& instance = this->GetInstance();
        instance.Owner().SetPosition(startPosition + objectDistance * static_cast<float>(totalObjectCount++));
        return instance;
    }

    virtual T& GenerateAtFirst() {
        T& instance = this->GetInstance();
        auto& row = this->ActiveInstanceList();
        // If the row was empty, its front is this new copy, so it needs a position before the next
        // statement reads it.
        instance.Owner().SetPosition(startPosition);
        instance.Owner().SetPosition(
            {startPosition.x, startPosition.y, row.front()->Owner().Position().z - objectDistance.z});
        // GetInstance appended the copy; moving it to the front lets the next call measure from
        // it.
        std::rotate(row.begin(), row.end() - 1, row.end());
        return instance;
    }

private:
    Vec3 objectDistance{0};
    int startGenerateNum = 10;
    Vec3 startPosition{0};
    int totalObjectCount = 0;
};

}  // namespace Cordial::QuarryUtilities
