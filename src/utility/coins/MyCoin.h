#pragma once

#include "engine/math/Math.h"

#include <string>

namespace Cordial::QuarryUtilities {

enum class ItemType { VirtualCoin, Skin };

/// Something that the player has a number of.
class IGameItem {
public:
    virtual ~IGameItem() = default;

    virtual ItemType Type() const = 0;
    virtual std::string ID() const = 0;
    virtual int Count() const = 0;
    virtual void Earn(int value) = 0;
    /// False, taking nothing, when there are too few.
    virtual bool Spend(int value) = 0;
};

/// A heap of coins. The player's balance is not one of these: MyUserDataManager keeps that.
class MyCoin : public IGameItem {
public:
    explicit MyCoin(int count) : count(count) {}

    ItemType Type() const override { return ItemType::VirtualCoin; }
    std::string ID() const override { return "Coin"; }
    int Count() const override { return count; }
    void Earn(int value) override { count = SaturatingAdd(count, value); }

    bool Spend(int value) override {
        if (count < value) {
            return false;
        }
        count = Saturate<int>(std::int64_t{count} - value);
        return true;
    }

private:
    int count;
};

}  // namespace Cordial::QuarryUtilities
