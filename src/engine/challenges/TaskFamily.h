#pragma once
// Which command a rule answers, without what its name says of the arguments: the family of a
// rule. A line answered by a rule of the same family as one that ticks a task is the student's
// try at that task ("ip route ... fa0/0" for a task that ticks on "ip route ... fa0/2"); the
// hints use it to say what differs. Nothing here ticks or answers anything.
#include <string>
#include <string_view>
#include <vector>

#include "engine/challenges/Lab.h"

namespace brevik {

// The family of `rule`: its mode and the words of its command before the first word that holds
// a digit ("config.ip-route-10-10-10-0-255-255-255-0-fa0-2" and "config.ip-route" are both
// "config.ip-route"; "switch.interface.switchport-access-vlan-2" is
// "switch.interface.switchport-access-vlan"). Every address rule ("address.router-a.fa0-0",
// "address.any.fa0-0") is "address": they answer the same `ip address`, named by which address
// it is. Every bare Return ("idle.return", "priv.blank", "switch.user.blank") is "return". Empty for what is no try at a command: help (`?`), a rejected line, a bare Return
// before a password, the line every user EXEC line is told as.
std::string ruleFamily(std::string_view rule);

// The console and mode part of a rule's name: "priv", "switch.interface", "address".
std::string_view ruleMode(std::string_view rule);

// Whether a line answered by `rule` is a try at the same command as `tickingRule`: their
// families are equal, or one is the other with words more ("config.router" and
// "config.router-ospf"). False when either has no family.
bool sameFamily(std::string_view rule, std::string_view tickingRule);

// The ways the labs tick `task` (by its window and box), in the labs' order.
std::vector<const TaskTick*> ticksOf(const Task& task);

// Whether any of `answered` (the rules that answered one line) is a try at `task`: of the same
// family as a rule that ticks it.
bool triesTask(const std::vector<std::string>& answered, const Task& task);

}  // namespace brevik
