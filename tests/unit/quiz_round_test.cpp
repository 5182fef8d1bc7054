// The quiz rounds: their length and shape for many seeds, the same round for the same seed
// and edition, the first edition's rounds as the first release made them, one right answer
// among four (re-computed from the question's text where the wrong ones could also be right),
// the right choice's place spread evenly, every choice of a question in one form, the wording,
// and the play of a round: answers refused twice, after the end, with the window closed or
// while no round runs; what a student is told after a check and at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/quiz/AccessList.h"
#include "engine/quiz/Ipv4.h"
#include "engine/quiz/Quiz.h"

namespace brevik {
namespace {

using ipv4::Address;

Address addressIn(const std::string& text) { return *ipv4::parse(text); }

ipv4::Subnet subnetIn(const std::string& text) {
    static const std::regex cidr(R"((\d+\.\d+\.\d+\.\d+)/(\d+))");
    std::smatch m;
    EXPECT_TRUE(std::regex_search(text, m, cidr)) << text;
    return {addressIn(m[1]), std::stoi(m[2])};
}

constexpr QuizKind kKinds[] = {QuizKind::Subnet, QuizKind::Acl};
constexpr int kEditions[] = {1, 2};

TEST(QuizRounds, EveryRoundHasItsLengthAndFourDistinctChoicesWithOneRight) {
    for (const int edition : kEditions)
    for (QuizKind kind : kKinds)
        for (std::uint32_t seed : {0u, 1u, 2u, 77u, 4294967295u}) {
            for (std::uint64_t s = seed; s < std::uint64_t{seed} + 100 && s <= UINT32_MAX; ++s) {
                const QuizRound round = generateRound(kind, static_cast<std::uint32_t>(s), edition);
                ASSERT_EQ(round.edition, edition);
                ASSERT_EQ(static_cast<int>(round.questions.size()), quizLength(kind));
                for (const QuizQuestion& q : round.questions) {
                    SCOPED_TRACE(q.text);
                    ASSERT_FALSE(q.text.empty());
                    ASSERT_GE(q.answer, 0);
                    ASSERT_LE(q.answer, 3);
                    ASSERT_EQ(std::set<std::string>(q.choices.begin(), q.choices.end()).size(), 4u);
                    for (const std::string& c : q.choices) ASSERT_FALSE(c.empty() || c.starts_with("(none"));
                    ASSERT_FALSE(q.explanation.empty());
                    ASSERT_LE(std::count(q.explanation.begin(), q.explanation.end(), '\n'), 1);  // one or two lines
                }
            }
        }
}

TEST(QuizRounds, TheSameSeedGivesTheSameRoundEverywhere) {
    for (const int edition : kEditions)
    for (QuizKind kind : kKinds) {
        const QuizRound a = generateRound(kind, 2026, edition), b = generateRound(kind, 2026, edition),
                        c = generateRound(kind, 2027, edition);
        for (std::size_t i = 0; i < a.questions.size(); ++i) {
            EXPECT_EQ(a.questions[i].text, b.questions[i].text);
            EXPECT_EQ(a.questions[i].choices, b.questions[i].choices);
            EXPECT_EQ(a.questions[i].answer, b.questions[i].answer);
        }
        int same = 0;
        for (std::size_t i = 0; i < a.questions.size(); ++i) same += a.questions[i].text == c.questions[i].text;
        EXPECT_LT(same, 3);
    }
    // Pinned: the generator uses integer arithmetic only, so these hold on every machine; a
    // change here changes every class's rounds.
    const QuizQuestion s = generateRound(QuizKind::Subnet, 1, 1).questions[0];
    EXPECT_EQ(s.text, "The host 192.168.132.186 has the mask 255.255.255.252. Which subnet is it in?");
    EXPECT_EQ(s.choices[s.answer], "192.168.132.184/30");
    const QuizQuestion a = generateRound(QuizKind::Acl, 7, 1).questions[0];
    EXPECT_EQ(a.text,
              "Which address and wildcard mask in an access list match exactly the addresses 10.202.92.0 to 10.202.92.255?");
    EXPECT_EQ(a.choices[a.answer], "10.202.92.0 0.0.0.255");
    EXPECT_EQ(generateRound(QuizKind::Subnet, 1).edition, kQuizEdition);  // the latest unless asked
    const QuizQuestion s2 = generateRound(QuizKind::Subnet, 1, 2).questions[0];
    EXPECT_EQ(s2.text, "How many usable host addresses does the subnet of 10.227.235.169/19 have?");
    EXPECT_EQ(s2.choices[s2.answer], "8190");
    const QuizQuestion a2 = generateRound(QuizKind::Acl, 7, 2).questions[0];
    EXPECT_TRUE(a2.text.ends_with("What happens to TCP from 10.190.3.170 port 46999 to 172.27.2.206 port 22 (SYN, no ACK)?"));
    EXPECT_EQ(a2.choices[a2.answer], "Permitted: line 2 matches first");
}

// The first edition is what the first release generated: recordings made with it hold only
// the seed and the choice numbers, so its choices and right answers must never move. The
// fingerprint covers every choice and right answer of seeds 0 to 299 of both quizzes; the
// wording of questions and explanations may be mended without touching it.
TEST(QuizRounds, FirstEditionRoundsAreTheFirstReleasesChoiceForChoice) {
    for (const auto& [kind, expected] : {std::pair{QuizKind::Subnet, 0x57801e6f07d945acull}, std::pair{QuizKind::Acl, 0xb74e392b85415142ull}}) {
        std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the choices and answers, each ended by 0xff
        const auto mix = [&h](const std::string& text) {
            for (const unsigned char c : text) h = (h ^ c) * 1099511628211ull;
            h = (h ^ 0xff) * 1099511628211ull;
        };
        for (std::uint32_t seed = 0; seed < 300; ++seed)
            for (const QuizQuestion& q : generateRound(kind, seed, kFirstQuizEdition).questions) {
                for (const std::string& c : q.choices) mix(c);
                mix(std::to_string(q.answer));
            }
        EXPECT_EQ(h, expected) << quizWord(kind);
    }
}

// Re-computes the answer from the question's text for the kinds with a single computed value,
// and checks that exactly one choice is right where several choices could be.
// The addresses of a block of `size` addresses from `start`, as the summary questions test them.
struct Block {
    std::uint64_t start, size;
};

// The smallest power of two, from 4 up, whose addresses hold `hosts` hosts and the network and
// broadcast addresses.
std::uint64_t subnetSizeFor(std::uint64_t hosts) {
    std::uint64_t size = 4;
    while (size - 2 < hosts) size *= 2;
    return size;
}

int bitsOf(std::uint64_t size) {
    int bits = 0;
    while ((std::uint64_t{1} << bits) < size) ++bits;
    return bits;
}

TEST(QuizRounds, SubnetAnswersAreRightByAnIndependentReading) {
    int checked = 0, vlsm = 0, summaries = 0, none = 0;
    for (const int edition : kEditions)
    for (std::uint32_t seed = 0; seed < 200; ++seed)
        for (const QuizQuestion& q : generateRound(QuizKind::Subnet, seed, edition).questions) {
            SCOPED_TRACE(q.text);
            const std::string& right = q.choices[q.answer];
            auto rightIs = [&](const std::string& expected) {
                EXPECT_EQ(right, expected);
                ++checked;
            };
            if (q.text.starts_with("What is the network address of ")) {
                rightIs(ipv4::format(subnetIn(q.text).network()));
            } else if (q.text.starts_with("What is the broadcast address")) {
                rightIs(ipv4::format(subnetIn(q.text).broadcast()));
            } else if (q.text.starts_with("What is the first usable host")) {
                rightIs(ipv4::format(subnetIn(q.text).network() + 1));
            } else if (q.text.starts_with("What is the last usable host")) {
                rightIs(ipv4::format(subnetIn(q.text).broadcast() - 1));
            } else if (q.text.starts_with("How many usable host")) {
                rightIs(std::to_string((std::uint64_t{1} << (32 - subnetIn(q.text).prefix)) - 2));
            } else if (q.text.starts_with("Which of these hosts is in the same subnet")) {
                const ipv4::Subnet s = subnetIn(q.text);
                for (int i = 0; i < 4; ++i) {
                    const Address a = addressIn(q.choices[i]);
                    EXPECT_EQ(s.contains(a) && a != s.network() && a != s.broadcast() && a != s.address, i == q.answer)
                        << q.choices[i];
                }
                ++checked;
            } else if (q.text.starts_with("Which of these addresses is")) {
                const bool wantPrivate = q.text.ends_with("private?");
                for (int i = 0; i < 4; ++i)
                    EXPECT_EQ(ipv4::isPrivate(addressIn(q.choices[i])) == wantPrivate, i == q.answer) << q.choices[i];
                ++checked;
            } else if (q.text.starts_with("A subnet must hold ")) {
                const std::uint64_t hosts = std::stoull(q.text.substr(19));
                rightIs("/" + std::to_string(ipv4::smallestSubnetFor(hosts)));
            } else if (q.text.starts_with("The block ")) {
                // Each LAN in turn takes the smallest subnet that holds it, from the block's start.
                static const std::regex lanRe(R"(LAN (\d+): (\d+) hosts?)"), askRe(R"((?:of|does) LAN (\d+)(?: get)?\?$)");
                const ipv4::Subnet block = subnetIn(q.text);
                std::smatch ask;
                ASSERT_TRUE(std::regex_search(q.text, ask, askRe));
                const int n = std::stoi(ask[1]);
                std::uint64_t at = block.address, mine = 0, start = 0;
                int lan = 0;
                for (auto it = std::sregex_iterator(q.text.begin(), q.text.end(), lanRe); it != std::sregex_iterator(); ++it) {
                    EXPECT_EQ(std::stoi((*it)[1]), ++lan);
                    const std::uint64_t size = subnetSizeFor(std::stoull((*it)[2]));
                    EXPECT_EQ(at % size, 0u) << "LAN " << lan << " is not on a boundary of its size";
                    if (lan == n) start = at, mine = size;
                    at += size;
                }
                ASSERT_GE(lan, 3);
                ASSERT_GE(n, 2);
                ASSERT_LE(n, lan);
                EXPECT_LE(at, std::uint64_t{block.address} + block.size()) << "the LANs do not fit the block";
                if (q.text.find("first usable host") != std::string::npos)
                    rightIs(ipv4::format(static_cast<Address>(start + 1)));
                else
                    rightIs(ipv4::format(static_cast<Address>(start)) + "/" + std::to_string(32 - bitsOf(mine)));
                ++vlsm;
            } else if (q.text.find(" has routes to these networks: ") != std::string::npos) {
                // The longest prefix that every network's first and last address share.
                static const std::regex cidr(R"((\d+\.\d+\.\d+\.\d+)/(\d+))");
                std::vector<Block> nets;
                for (auto it = std::sregex_iterator(q.text.begin(), q.text.end(), cidr); it != std::sregex_iterator(); ++it)
                    nets.push_back({addressIn((*it)[1]), std::uint64_t{1} << (32 - std::stoi((*it)[2]))});
                ASSERT_GE(nets.size(), 2u);
                ASSERT_LE(nets.size(), 8u);
                std::uint64_t covered = 0;
                for (std::size_t i = 0; i < nets.size(); ++i) {
                    EXPECT_EQ(nets[i].start % nets[i].size, 0u);
                    if (i > 0) {
                        EXPECT_GE(nets[i].start, nets[i - 1].start + nets[i - 1].size) << "overlapping or unsorted";
                    }
                    covered += nets[i].size;
                }
                int shared = 32;
                const auto same = [&](int bits) {
                    for (const Block& b : nets)
                        for (const std::uint64_t a : {b.start, b.start + b.size - 1})
                            if ((a >> (32 - bits)) != (nets[0].start >> (32 - bits))) return false;
                    return true;
                };
                while (shared > 0 && !same(shared)) --shared;
                const std::uint64_t span = std::uint64_t{1} << (32 - shared);
                const std::string summary =
                    ipv4::format(static_cast<Address>(nets[0].start / span * span)) + "/" + std::to_string(shared);
                if (q.text.ends_with("covers no other address?")) {
                    const bool exact = covered == span;
                    rightIs(exact ? summary : "None without covering other addresses");
                    none += !exact;
                    EXPECT_EQ(std::count(q.choices.begin(), q.choices.end(), "None without covering other addresses"), 1);
                } else {
                    ASSERT_TRUE(q.text.ends_with("What is the smallest single route that summarises them all?"));
                    rightIs(summary);
                }
                ++summaries;
            }
        }
    // Edition 1: eight of its kinds, two of each a round; edition 2: the same eight 13 times a
    // round, and variable-length subnetting and summaries 3 times each.
    EXPECT_EQ(checked, 200 * 16 + 200 * (13 + 3 + 3));
    EXPECT_EQ(vlsm, 200 * 3);
    EXPECT_EQ(summaries, 200 * 3);
    EXPECT_GT(none, 200 / 10);  // "none" is the right answer often enough
}

// One line of a numbered list read word by word: what it does, to which protocol, from where
// to where, the port conditions as written ("eq 23", or empty).
struct ReadLine {
    int number = 0;
    bool permit = false;
    std::string protocol = "ip";
    std::pair<Address, Address> source, destination;  // the address with its wildcard bits cleared, the wildcard
    std::string sourcePort, destinationPort;
    bool operator==(const ReadLine&) const = default;
};

ReadLine readLine(const std::string& text) {
    std::istringstream words(text);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    ReadLine l;
    std::size_t i = 0;
    EXPECT_EQ(w.at(i++), "access-list");
    l.number = std::stoi(w.at(i++));
    l.permit = w.at(i++) == "permit";
    const bool extended = acl::isExtendedNumber(l.number);
    if (extended) l.protocol = w.at(i++);
    const auto address = [&] {
        if (w.at(i) == "any") return ++i, std::pair<Address, Address>{0, 0xFFFFFFFFu};
        if (w.at(i) == "host") return i += 2, std::pair<Address, Address>{addressIn(w[i - 1]), 0};
        i += 2;
        const Address wildcard = addressIn(w[i - 1]);
        return std::pair<Address, Address>{addressIn(w[i - 2]) & ~wildcard, wildcard};
    };
    const auto port = [&] {
        if (i < w.size() && (w[i] == "eq" || w[i] == "gt" || w[i] == "lt")) return i += 2, w[i - 2] + " " + w[i - 1];
        return std::string();
    };
    l.source = address();
    if (extended) {
        l.sourcePort = port();
        l.destination = address();
        l.destinationPort = port();
    }
    EXPECT_EQ(i, w.size()) << text;
    return l;
}

// "the host 10.1.2.3", "the subnet 10.1.2.0/24", "any address" as an address and wildcard.
std::pair<Address, Address> sideIn(const std::string& words) {
    if (words == "any address") return {0, 0xFFFFFFFFu};
    if (words.starts_with("the host ")) return {addressIn(words.substr(9)), 0};
    EXPECT_TRUE(words.starts_with("the subnet ")) << words;
    const ipv4::Subnet s = subnetIn(words);
    const Address wildcard = static_cast<Address>((std::uint64_t{1} << (32 - s.prefix)) - 1);
    return {s.address & ~wildcard, wildcard};
}

TEST(QuizRounds, AccessListAnswersHaveOneRightChoice) {
    // The services a policy names: protocol and port as the course teaches them.
    const std::map<std::string, std::pair<std::string, std::string>> services{
        {"Telnet", {"tcp", "eq 23"}}, {"SSH", {"tcp", "eq 22"}},        {"web (HTTP)", {"tcp", "eq 80"}},
        {"HTTPS", {"tcp", "eq 443"}}, {"FTP", {"tcp", "eq 21"}},        {"SMTP mail", {"tcp", "eq 25"}},
        {"DNS queries", {"udp", "eq 53"}}, {"TFTP", {"udp", "eq 69"}}, {"SNMP", {"udp", "eq 161"}},
        {"ping (ICMP)", {"icmp", ""}}, {"all IP traffic", {"ip", ""}}};
    int numbers = 0, masks = 0, written = 0, applied = 0;
    for (const int edition : kEditions)
    for (std::uint32_t seed = 0; seed < 200; ++seed)
        for (const QuizQuestion& q : generateRound(QuizKind::Acl, seed, edition).questions) {
            SCOPED_TRACE(q.text);
            if (q.text.starts_with("Which of these numbers makes ")) {
                const bool standard = q.text.find("standard") != std::string::npos;
                for (int i = 0; i < 4; ++i) {
                    const int n = std::stoi(q.choices[i]);
                    EXPECT_EQ(standard ? acl::isStandardNumber(n) : acl::isExtendedNumber(n), i == q.answer) << n;
                }
                ++numbers;
            } else if (q.text.starts_with("To permit ")) {
                // The typed line is the question's second line: "  access-list N permit A W".
                static const std::regex line(R"(permit (\S+) (\S+)\n)");
                std::smatch m;
                ASSERT_TRUE(std::regex_search(q.text, m, line));
                const acl::AddressMatch typed{addressIn(m[1]), addressIn(m[2])};
                for (int i = 0; i < 4; ++i) EXPECT_EQ(typed.matches(addressIn(q.choices[i])), i == q.answer) << q.choices[i];
                ++masks;
            } else if (q.text.starts_with("Which address and wildcard mask")) {
                static const std::regex range(R"(addresses (\S+) to (\S+)\?)");
                std::smatch m;
                ASSERT_TRUE(std::regex_search(q.text, m, range));
                const Address first = addressIn(m[1]), last = addressIn(m[2]);
                for (int i = 0; i < 4; ++i) {
                    const auto blank = q.choices[i].find(' ');
                    const acl::AddressMatch pair{addressIn(q.choices[i].substr(0, blank)), addressIn(q.choices[i].substr(blank + 1))};
                    // Matches exactly the range: its ends, nothing just outside, and the count.
                    const bool exact = pair.matches(first) && pair.matches(last) && !pair.matches(first - 1) &&
                                       !pair.matches(last + 1) && ipv4::isContiguousWildcard(pair.wildcard) &&
                                       std::uint64_t{pair.wildcard} + 1 == std::uint64_t{last} - first + 1;
                    EXPECT_EQ(exact, i == q.answer) << q.choices[i];
                }
            } else if (q.text.starts_with("Which line of ")) {
                // The policy as stated, then each line read word by word: only the right one does it.
                static const std::regex standardRe(R"(^Which line of standard access list (\d+) (permits|denies) the traffic from (.*)\?$)");
                static const std::regex extendedRe(R"(^Which line of extended access list (\d+) (permits|denies) (.*) from (.*) to (.*)\?$)");
                std::smatch m;
                ReadLine policy;
                if (std::regex_match(q.text, m, standardRe)) {
                    policy.source = sideIn(m[3]);
                } else {
                    ASSERT_TRUE(std::regex_match(q.text, m, extendedRe));
                    ASSERT_TRUE(services.contains(m[3])) << m[3];
                    const auto& [protocol, port] = services.at(m[3]);
                    policy.protocol = protocol;
                    policy.destinationPort = port;
                    policy.source = sideIn(m[4]);
                    policy.destination = sideIn(m[5]);
                }
                policy.number = std::stoi(m[1]);
                policy.permit = m[2] == "permits";
                for (int i = 0; i < 4; ++i) EXPECT_EQ(readLine(q.choices[i]) == policy, i == q.answer) << q.choices[i];
                ++written;
            } else if (q.text.ends_with("Where is it applied, and in which direction?")) {
                // Standard: out of the destination's LAN interface; extended: in on the source's.
                static const std::regex applyRe(
                    R"(is on the LAN of (Router .)'s (Fa0/\d); the server \S+ is on the LAN of (Router .)'s (Fa0/\d)\.\n(Standard|Extended) access list (\d+) )");
                std::smatch m;
                ASSERT_TRUE(std::regex_search(q.text, m, applyRe));
                const bool standard = m[5] == "Standard";
                EXPECT_EQ(q.choices[q.answer], standard ? "On " + m[3].str() + ", interface " + m[4].str() + ": ip access-group " + m[6].str() + " out"
                                 : "On " + m[1].str() + ", interface " + m[2].str() + ": ip access-group " + m[6].str() + " in");
                ++applied;
            }
        }
    EXPECT_EQ(numbers, 200 * (4 + 3));
    EXPECT_EQ(masks, 200 * 2);
    EXPECT_EQ(written, 200 * 7);
    EXPECT_EQ(applied, 200 * 5);
}

// The verdict questions: the list and the packet printed in the question, decided again.
TEST(QuizRounds, VerdictsAgreeWithTheListAsPrinted) {
    static const std::regex lineRe(R"(  access-list (\d+) (permit|deny) (.*))");
    static const std::regex packetRe(
        R"(What happens to (TCP|UDP|ICMP echo|OSPF) from (\S+)(?: port (\d+))? to (\S+)(?: port (\d+))?(?: \((ACK set|SYN, no ACK)\))?\?)");
    int verdicts = 0, implicit = 0;
    for (const int edition : kEditions)
    for (std::uint32_t seed = 0; seed < 100; ++seed)
        for (const QuizQuestion& q : generateRound(QuizKind::Acl, seed, edition).questions) {
            std::smatch pm;
            if (!std::regex_search(q.text, pm, packetRe)) continue;
            SCOPED_TRACE(q.text);
            acl::Packet p;
            const std::string proto = pm[1];
            p.protocol = proto == "TCP" ? acl::Protocol::Tcp : proto == "UDP" ? acl::Protocol::Udp
                       : proto == "ICMP echo" ? acl::Protocol::Icmp : acl::Protocol::Ip;
            p.source = addressIn(pm[2]);
            p.destination = addressIn(pm[4]);
            if (pm[3].matched) p.sourcePort = std::stoi(pm[3]), p.destinationPort = std::stoi(pm[5]);
            p.ackOrRst = pm[6] == "ACK set";
            // Decide by reading each line's words.
            std::optional<std::pair<int, bool>> decided;
            int number = 0;
            auto begin = std::sregex_iterator(q.text.begin(), q.text.end(), lineRe);
            for (auto it = begin; it != std::sregex_iterator() && !decided; ++it) {
                ++number;
                const bool extended = acl::isExtendedNumber(std::stoi((*it)[1]));
                std::istringstream words((*it)[3].str());
                std::vector<std::string> w;
                for (std::string s; words >> s;) w.push_back(s);
                std::size_t i = 0;
                std::string protocol = extended ? w[i++] : "ip";
                auto address = [&](Address a) {
                    if (w[i] == "any") return ++i, true;
                    if (w[i] == "host") return i += 2, addressIn(w[i - 1]) == a;
                    i += 2;
                    return acl::AddressMatch{addressIn(w[i - 2]), addressIn(w[i - 1])}.matches(a);
                };
                auto port = [&](int value) {
                    if (i >= w.size()) return true;
                    if (w[i] == "eq") return i += 2, value == std::stoi(w[i - 1]);
                    if (w[i] == "gt") return i += 2, value > std::stoi(w[i - 1]);
                    if (w[i] == "lt") return i += 2, value < std::stoi(w[i - 1]);
                    if (w[i] == "range") return i += 3, value >= std::stoi(w[i - 2]) && value <= std::stoi(w[i - 1]);
                    return true;
                };
                bool match = address(p.source);
                if (extended) {
                    const bool ports = protocol == "tcp" || protocol == "udp";
                    const bool sp = ports ? port(p.sourcePort) : true;
                    match = match && sp && address(p.destination);
                    const bool dp = ports ? port(p.destinationPort) : true;
                    match = match && dp && (protocol == "ip" || protocol == (proto == "TCP" ? "tcp" : proto == "UDP" ? "udp" : proto == "ICMP echo" ? "icmp" : "ospf"));
                    if (i < w.size() && w[i] == "established") match = match && p.ackOrRst;
                }
                if (match) decided = std::pair{number, (*it)[2] == "permit"};
            }
            const std::string expected =
                edition == 1 ? (decided ? (decided->second ? "Permitted by line " : "Denied by line ") + std::to_string(decided->first)
                                        : "Denied by the implicit deny at the end")
                             : (decided ? (decided->second ? "Permitted: line " : "Denied: line ") + std::to_string(decided->first) +
                                              " matches first"
                                        : "Denied: no line matches");
            EXPECT_EQ(q.choices[q.answer], expected);
            ++verdicts;
            implicit += !decided;
        }
    EXPECT_GT(verdicts, 100 * 24 + 100 * 20);
    EXPECT_GT(implicit, 2 * 100 * 3);  // the implicit deny is asked for often enough
}

// Over 1,000 rounds of each quiz the right choice is in each of the four places about as often:
// a chi-square test with three degrees of freedom, bound 16.27 (p = 0.001), for the whole quiz
// and for each kind of question (a kind that always puts the answer in one place gives it
// away). The seeds are fixed, so the test passes or fails the same way every time.
TEST(QuizRounds, TheRightChoiceIsAnywhereOneToFour) {
    const auto chiSquare = [](const std::array<int, 4>& counts) {
        const double n = counts[0] + counts[1] + counts[2] + counts[3], expected = n / 4;
        double x = 0;
        for (const int c : counts) x += (c - expected) * (c - expected) / expected;
        return x;
    };
    for (QuizKind kind : kKinds) {
        std::array<int, 4> all{};
        std::map<std::string, std::array<int, 4>, std::less<>> byTopic;
        for (std::uint32_t seed = 0; seed < 1000; ++seed)
            for (const QuizQuestion& q : generateRound(kind, 50000 + seed).questions) {
                ++all[static_cast<std::size_t>(q.answer)];
                ++byTopic[std::string(q.topic)][static_cast<std::size_t>(q.answer)];
            }
        EXPECT_LT(chiSquare(all), 16.27) << quizWord(kind) << ": " << all[0] << " " << all[1] << " " << all[2] << " " << all[3];
        for (const auto& [topic, counts] : byTopic) {
            ASSERT_FALSE(topic.empty());
            EXPECT_LT(chiSquare(counts), 16.27)
                << topic << ": " << counts[0] << " " << counts[1] << " " << counts[2] << " " << counts[3];
        }
    }
}

// Every choice of a question is written in one form, so that none stands out: the same words
// and punctuation with other numbers, or, where the choices differ in words, one of the
// forms below, and no remark in brackets on only some of them.
TEST(QuizRounds, EveryChoiceOfAQuestionIsInOneForm) {
    const std::map<std::string_view, std::regex> forms{
        {"class", std::regex(R"(Class [ABC], default mask \d+\.\d+\.\d+\.\d+)")},
        {"verdict", std::regex(R"((Permitted|Denied): (line \d matches first|no line matches))")},
        {"summary", std::regex(R"(\d+\.\d+\.\d+\.\d+/\d+|None without covering other addresses)")},
        {"write-line", std::regex(R"(access-list \d+ (permit|deny) .*)")},
        {"apply", std::regex(R"(On Router [ABC], interface Fa0/[01]: ip access-group \d+ (in|out))")},
    };
    const std::regex digits(R"(\d+)");
    for (QuizKind kind : kKinds)
        for (std::uint32_t seed = 0; seed < 200; ++seed)
            for (const QuizQuestion& q : generateRound(kind, seed).questions) {
                SCOPED_TRACE(q.text);
                const auto form = forms.find(q.topic);
                std::set<std::string> shapes;
                int bracketed = 0;
                for (const std::string& c : q.choices) {
                    if (form != forms.end()) {
                        EXPECT_TRUE(std::regex_match(c, form->second)) << q.topic << ": " << c;
                    }
                    shapes.insert(std::regex_replace(c, digits, "9"));
                    bracketed += c.find('(') != std::string::npos;
                }
                if (form == forms.end()) {
                    EXPECT_EQ(shapes.size(), 1u) << q.choices[0] << " | " << q.choices[1] << " | " << q.choices[2] << " | " << q.choices[3];
                }
                EXPECT_TRUE(bracketed == 0 || bracketed == 4) << q.topic;
                if (q.topic == "write-line") {  // one list number throughout
                    std::set<std::string> numbers;
                    for (const std::string& c : q.choices) numbers.insert(c.substr(0, c.find(' ', 12)));
                    EXPECT_EQ(numbers.size(), 1u);
                }
            }
}

// The wording: articles and plurals agree with their numbers, and a mask on an octet boundary
// is not described by a block size of 1.
TEST(QuizRounds, TheWordingReadsRight) {
    const char* const wrong[] = {" a extended", "an standard", " 1 borrowed bits", " 1 bits give", "block size 1 in",
                                 " 1 hosts", " 1 subnets", "Lines 1 to 2 ", "  ", "..", " ,", ",,", " ."};
    int checked = 0;
    for (const int edition : kEditions)
        for (QuizKind kind : kKinds)
            for (std::uint32_t seed = 0; seed < 150; ++seed)
                for (const QuizQuestion& q : generateRound(kind, seed, edition).questions)
                    for (const std::string& part : {" " + q.text, " " + q.explanation, " " + q.choices[0], " " + q.choices[1],
                                                    " " + q.choices[2], " " + q.choices[3]}) {
                        std::string words = part;  // the access lists shown in a question are indented by two blanks
                        for (std::size_t at; (at = words.find("\n  ")) != std::string::npos;) words.replace(at, 3, "\n");
                        for (const char* w : wrong) EXPECT_EQ(words.find(w), std::string::npos) << w << " in: " << part;
                        ++checked;
                    }
    EXPECT_GT(checked, 0);
    // The cases the first release got wrong, each still asked.
    bool extended = false, oneBit = false, octetBoundary = false;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        for (const QuizQuestion& q : generateRound(QuizKind::Acl, seed, 1).questions)
            extended = extended || q.text == "Which of these numbers makes an extended IP access list?";
        for (const QuizQuestion& q : generateRound(QuizKind::Subnet, seed, 1).questions) {
            oneBit = oneBit || q.explanation.starts_with("1 borrowed bit gives 2^1 = 2 subnets");
            octetBoundary = octetBoundary || q.explanation.find("/24: the first three octets are the network part, subnet ") != std::string::npos;
        }
    }
    EXPECT_TRUE(extended && oneBit && octetBoundary);
}

TEST(QuizPlayTest, AnswersAreRefusedTwiceAfterTheEndAndWithoutARound) {
    QuizPlay play;
    std::string error;
    EXPECT_FALSE(play.answer(0, error));
    EXPECT_EQ(error, "no quiz round is running");
    EXPECT_FALSE(play.next(error));

    play.start(QuizKind::Subnet, 5);
    EXPECT_TRUE(play.open());
    EXPECT_FALSE(play.next(error));
    EXPECT_EQ(error, "question 1 has no answer yet");
    EXPECT_FALSE(play.answer(4, error));
    EXPECT_EQ(error, "an answer is a choice from 1 to 4");
    const int right = play.round().questions[0].answer;
    EXPECT_TRUE(play.answer(right, error));
    EXPECT_FALSE(play.answer(right, error));
    EXPECT_EQ(error, "question 1 has its answer already");
    EXPECT_EQ(play.correct(), 1);
    for (int i = 0; i < 28; ++i) {
        if (i > 0) {
            ASSERT_TRUE(play.answer((play.round().questions[i].answer + 1) % 4, error));
        }
        ASSERT_TRUE(play.next(error)) << error;
    }
    EXPECT_TRUE(play.finished());
    EXPECT_FALSE(play.answer(0, error));
    EXPECT_EQ(error, "the quiz round is over: every question has its answer");
    EXPECT_FALSE(play.next(error));
    EXPECT_EQ(play.correct(), 1);

    // A closed window takes no answers; a new round starts afresh and the old one is kept.
    play.start(QuizKind::Acl, 9);
    play.close();
    EXPECT_FALSE(play.answer(0, error));
    EXPECT_EQ(error, "the quiz window is closed");
    EXPECT_FALSE(play.next(error));
    EXPECT_EQ(error, "the quiz window is closed");
    const auto results = play.results();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].kind, QuizKind::Subnet);
    EXPECT_EQ(results[0].answered, 28);
    EXPECT_EQ(results[0].correct, 1);
    EXPECT_EQ(results[1].kind, QuizKind::Acl);
    EXPECT_EQ(results[1].seed, 9u);
    EXPECT_EQ(results[1].questions, 43);
    EXPECT_EQ(results[1].answered, 0);
    EXPECT_EQ(results[1].edition, kQuizEdition);
}

// What a student reads after a check, and the questions missed at the end: the right choice
// by its number with its text, so that an answer that is itself a number cannot be misread.
TEST(QuizPlayTest, TheRightAnswerIsNamedByItsChoiceNumberAndText) {
    QuizRound round;
    round.questions.push_back({"How many usable host addresses does the subnet of 10.0.0.1/30 have?", {"4", "2", "3", "1"}, 1,
                               "/30 leaves 2 host bits: 2^2 - 2 = 2.", "host-count"});
    round.questions.push_back({"Q2?", {"a", "b", "c", "d"}, 0, "E2.", "x"});
    round.questions.push_back({"Q3?", {"a", "b", "c", "d"}, 3, "E3.", "x"});
    const QuizQuestion& q = round.questions[0];
    EXPECT_EQ(quizVerdict(q, 1), "Right.\n/30 leaves 2 host bits: 2^2 - 2 = 2.");
    EXPECT_EQ(quizVerdict(q, 3), "Wrong. Right answer: choice 2 (2).\n/30 leaves 2 host bits: 2^2 - 2 = 2.");
    EXPECT_EQ(quizMissed(round, {3, 0, -1}),
              "1. How many usable host addresses does the subnet of 10.0.0.1/30 have?\n"
              "Right answer: choice 2 (2); you chose choice 4 (1).\n/30 leaves 2 host bits: 2^2 - 2 = 2.\n\n"
              "3. Q3?\nRight answer: choice 4 (d); not answered.\nE3.");
    EXPECT_EQ(quizMissed(round, {1, 0, 3}), "No question missed.");
}

TEST(QuizPlayTest, SeedsReadOnlyAsNumbersInRange) {
    std::uint32_t seed = 0;
    std::string error;
    EXPECT_TRUE(parseQuizSeed("0", seed, error));
    EXPECT_TRUE(parseQuizSeed("4294967295", seed, error));
    EXPECT_EQ(seed, 4294967295u);
    for (const char* bad : {"", "-1", "4294967296", "99999999999999999999999", "12a", " 12", "0x10", "+5"})
        EXPECT_FALSE(parseQuizSeed(bad, seed, error)) << bad;
    EXPECT_EQ(seed, 4294967295u);  // unchanged by a refused seed
}

}  // namespace
}  // namespace brevik
