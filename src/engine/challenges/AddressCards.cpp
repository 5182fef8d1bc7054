/*
 * Keeps the boxes of the three router address cards, one vector per card window, and keeps them
 * only while that window is loaded. The constructor hooks each window's load and unload in the
 * registry: a load fills the card with the scenario's design-time texts in red, and an unload
 * drops it. Every method except loadedBoxes and the static ones first touches the window, which
 * loads the card on first use. The marking methods then change a box and pass the window to the
 * registry's onChanged, so the views that mirror it redraw.
 */
#include "engine/challenges/AddressCards.h"

#include <cassert>

#include "engine/Scenario.h"
#include "engine/WindowRegistry.h"

namespace brevik {

namespace {
template <class Texts>
std::vector<CardBox> designTime(const Texts& texts) {
    std::vector<CardBox> out;
    for (const auto& t : texts) out.push_back({t.control, t.text, kRed});
    return out;
}

// Any form other than Form2 and Form4 gets Router C's card.
std::vector<CardBox> designTimeBoxes(const std::string& form) {
    if (form == "Form2") return designTime(scenario::kRouterACard);
    if (form == "Form4") return designTime(scenario::kRouterBCard);
    return designTime(scenario::kRouterCCard);
}
}  // namespace

AddressCards::AddressCards(WindowRegistry& windows) : windows_(windows) {
    for (const auto& form : forms()) {
        // The steps capture this, so the registry must not run them once this object is gone; a
        // reload starts the card over from the design-time boxes.
        windows_.onLoad(form, [this, form] { cards_[form] = designTimeBoxes(form); });
        windows_.onUnload(form, [this, form] { cards_.erase(form); });
    }
}

const std::vector<std::string>& AddressCards::forms() {
    static const std::vector<std::string> names{"Form2", "Form4", "Form5"};
    return names;
}

std::string AddressCards::caption(std::string_view form) {
    if (form == "Form2") return "Router A";
    if (form == "Form4") return "RouterB";
    return "RouterC";
}

const std::vector<CardBox>& AddressCards::boxes(std::string_view form) {
    windows_.touch(std::string(form));
    return cards_.find(form)->second;
}

const std::vector<CardBox>* AddressCards::loadedBoxes(std::string_view form) const {
    auto it = cards_.find(form);
    return it == cards_.end() ? nullptr : &it->second;
}

CardBox* AddressCards::find(std::string_view form, std::string_view control) {
    windows_.touch(std::string(form));
    auto it = cards_.find(form);
    if (it == cards_.end()) return nullptr;
    for (auto& box : it->second)
        if (box.control == control) return &box;
    assert(false && "no such box on the card");
    return nullptr;
}

void AddressCards::markConfigured(std::string_view form, std::string_view control, std::string_view address) {
    if (CardBox* box = find(form, control)) {
        box->text = std::string(address);
        box->color = kGreen;
        if (windows_.onChanged) windows_.onChanged(std::string(form));
    }
}

void AddressCards::markMaskConfigured(std::string_view form, std::string_view control) {
    if (CardBox* box = find(form, control)) {
        box->color = kGreen;
        if (windows_.onChanged) windows_.onChanged(std::string(form));
    }
}

void AddressCards::recolourForChallenge() {
    for (const auto& form : forms()) {
        windows_.touch(form);
        for (auto& box : cards_[form]) box.color = form == "Form2" ? kRed : kGreen;
        if (windows_.onChanged) windows_.onChanged(form);
    }
}

}  // namespace brevik
