#pragma once
// Input quoted back in a message: control characters and bytes that are not UTF-8 are shown
// escaped ("\r", "\x9f"), and a long input is cut, so a message stays one readable line
// whatever a file or a student typed.
#include <string>
#include <string_view>

namespace brevik {

inline constexpr std::size_t kEchoCharacters = 80;

std::string echoed(std::string_view input, std::size_t maxCharacters = kEchoCharacters);

}  // namespace brevik
