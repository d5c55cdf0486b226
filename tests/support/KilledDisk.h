#pragma once

#include "platform/Files.h"

#include <atomic>

namespace Cordial {

/// The disk as a kill leaves it: it takes the first `budget` operations that change it, and none after, which it
/// drops without a word, as nothing is left to hear one. What it holds can still be read. With no budget it takes
/// everything and counts it, so that a test knows how far to go.
class KilledDisk : public Platform::Files {
public:
    explicit KilledDisk(std::optional<int> budget = std::nullopt) : budget(budget) {}

    /// The operations taken so far, and those offered in all.
    int Taken() const { return taken; }
    int Offered() const { return offered; }
    /// Kills the process after it has offered so many more operations.
    void CutAfter(int more) { budget = offered + more; }

    void Write(const Platform::Path& file, std::string_view bytes) override {
        if (Takes()) {
            Files::Write(file, bytes);
        }
    }
    void Append(const Platform::Path& file, std::string_view bytes) override {
        if (Takes()) {
            Files::Append(file, bytes);
        }
    }
    void Sync(const Platform::Path& file) override {
        if (Takes()) {
            Files::Sync(file);
        }
    }
    void SyncFolder(const Platform::Path& folder) override {
        if (Takes()) {
            Files::SyncFolder(folder);
        }
    }
    void Rename(const Platform::Path& from, const Platform::Path& to) override {
        if (Takes()) {
            Files::Rename(from, to);
        }
    }
    void Remove(const Platform::Path& path) override {
        if (Takes()) {
            Files::Remove(path);
        }
    }
    void CreateFolder(const Platform::Path& folder) override {
        if (Takes()) {
            Files::CreateFolder(folder);
        }
    }

private:
    bool Takes() {
        ++offered;
        if (const std::optional<int> limit = budget.load(); limit && taken >= *limit) {
            return false;
        }
        ++taken;
        return true;
    }

    std::atomic<std::optional<int>> budget;
    std::atomic<int> taken = 0;
    std::atomic<int> offered = 0;
};

}  // namespace Cordial
