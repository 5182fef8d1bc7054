#pragma once
// Which windows exist and which are visible. A window is created (loaded) the first time
// anything touches it, is then only shown and hidden, and is discarded when the student
// closes it with its title-bar box; the next touch creates it afresh.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace brevik {

class WindowRegistry {
public:
    struct Entry {
        bool loaded = false;
        bool visible = false;
    };

    // Steps that run when a window is created or discarded (its own load and unload).
    void onLoad(const std::string& form, std::function<void()> step);
    void onUnload(const std::string& form, std::function<void()> step);

    void touch(const std::string& form);  // creates the window if it does not exist yet
    void show(const std::string& form);
    void hide(const std::string& form);
    void close(const std::string& form);  // title-bar close box: discards the window

    bool isLoaded(const std::string& form) const;
    bool isVisible(const std::string& form) const;
    const std::map<std::string, Entry>& entries() const { return entries_; }
    // Counts the changes of any window's state: a reader that keeps an answer drawn from the
    // registry knows it still holds while the count is the same.
    std::uint64_t changes() const { return changes_; }

    // Called after every change of a window's state, for the views that mirror it.
    std::function<void(const std::string& form)> onChanged;

private:
    void changed(const std::string& form) {
        if (onChanged) onChanged(form);
    }
    std::map<std::string, Entry> entries_;
    std::uint64_t changes_ = 0;
    std::map<std::string, std::vector<std::function<void()>>> loadSteps_;
    std::map<std::string, std::vector<std::function<void()>>> unloadSteps_;
};

}  // namespace brevik
