/*
 * Tracks which forms are loaded and which are visible, runs each form's registered load and unload
 * steps, and counts every change. touch loads a form hidden; show and hide touch first and then
 * set visibility; close forgets the form and runs its unload steps. Each change raises changes_
 * and calls changed(form).
 */
#include "engine/WindowRegistry.h"

namespace brevik {

void WindowRegistry::onLoad(const std::string& form, std::function<void()> step) {
    loadSteps_[form].push_back(std::move(step));
}

void WindowRegistry::onUnload(const std::string& form, std::function<void()> step) {
    unloadSteps_[form].push_back(std::move(step));
}

void WindowRegistry::touch(const std::string& form) {
    if (isLoaded(form)) return;
    // The entry is recorded before the load steps run, so a step that touches the same form finds
    // it already loaded and does not load it again.
    entries_[form] = Entry{true, false};
    ++changes_;
    if (auto it = loadSteps_.find(form); it != loadSteps_.end())
        for (auto& step : it->second) step();
    changed(form);
}

void WindowRegistry::show(const std::string& form) {
    touch(form);
    entries_[form].visible = true;
    ++changes_;
    changed(form);
}

void WindowRegistry::hide(const std::string& form) {
    touch(form);
    entries_[form].visible = false;
    ++changes_;
    changed(form);
}

void WindowRegistry::close(const std::string& form) {
    if (!isLoaded(form)) return;
    entries_.erase(form);
    ++changes_;
    if (auto it = unloadSteps_.find(form); it != unloadSteps_.end())
        for (auto& step : it->second) step();
    changed(form);
}

bool WindowRegistry::isLoaded(const std::string& form) const { return entries_.count(form) != 0; }

bool WindowRegistry::isVisible(const std::string& form) const {
    auto it = entries_.find(form);
    return it != entries_.end() && it->second.visible;
}

}  // namespace brevik
