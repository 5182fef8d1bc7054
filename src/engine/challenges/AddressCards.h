#pragma once
// The router address cards: a box per interface address that turns from red to green, and
// shows the address entered, when the student configures that interface.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brevik {

class WindowRegistry;

inline constexpr std::uint32_t kRed = 0xFF0000;
inline constexpr std::uint32_t kGreen = 0x008000;

struct CardBox {
    std::string control;
    std::string text;
    std::uint32_t color = kRed;  // RGB
};

class AddressCards {
public:
    explicit AddressCards(WindowRegistry& windows);

    static const std::vector<std::string>& forms();  // "Form2", "Form4", "Form5"
    static std::string caption(std::string_view form);

    // The boxes of a card, top to bottom; loads the card when needed.
    const std::vector<CardBox>& boxes(std::string_view form);
    // The boxes of a loaded card, for the dump (null when not loaded).
    const std::vector<CardBox>* loadedBoxes(std::string_view form) const;

    // Shows the bare address in the box and colours it green.
    void markConfigured(std::string_view form, std::string_view control, std::string_view address);
    // Colours the box green without changing its text (the mask box).
    void markMaskConfigured(std::string_view form, std::string_view control);
    // The planned address of `router`'s (a Device) FastEthernet port `port` (an InterfaceCode)
    // was given: its box on the router's card shows it, and the card's mask box turns green.
    void markPlannedAddress(int router, int port, std::string_view address);
    // All boxes of Router A's card red, of Router B's and Router C's green; texts stay.
    void recolourForChallenge();

private:
    CardBox* find(std::string_view form, std::string_view control);
    WindowRegistry& windows_;
    std::map<std::string, std::vector<CardBox>, std::less<>> cards_;
};

}  // namespace brevik
