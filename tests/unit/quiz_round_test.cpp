// The quiz rounds: their length and shape for many seeds, the same round for the same seed,
// one right answer among four (re-computed from the question's text where the wrong ones
// could also be right), and the play of a round: answers refused twice, after the end, or
// while no round runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "quiz/AccessList.h"
#include "quiz/Ipv4.h"
#include "quiz/Quiz.h"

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

TEST(QuizRounds, EveryRoundHasItsLengthAndFourDistinctChoicesWithOneRight) {
    for (QuizKind kind : kKinds)
        for (std::uint32_t seed : {0u, 1u, 2u, 77u, 4294967295u}) {
            for (std::uint64_t s = seed; s < std::uint64_t{seed} + 100 && s <= UINT32_MAX; ++s) {
                const QuizRound round = generateRound(kind, static_cast<std::uint32_t>(s));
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
    for (QuizKind kind : kKinds) {
        const QuizRound a = generateRound(kind, 2026), b = generateRound(kind, 2026), c = generateRound(kind, 2027);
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
    const QuizQuestion s = generateRound(QuizKind::Subnet, 1).questions[0];
    EXPECT_EQ(s.text, "The host 192.168.132.186 has the mask 255.255.255.252. Which subnet is it in?");
    EXPECT_EQ(s.choices[s.answer], "192.168.132.184/30");
    const QuizQuestion a = generateRound(QuizKind::Acl, 7).questions[0];
    EXPECT_EQ(a.text,
              "Which address and wildcard mask in an access list match exactly the addresses 10.202.92.0 to 10.202.92.255?");
    EXPECT_EQ(a.choices[a.answer], "10.202.92.0 0.0.0.255");
}

// Re-computes the answer from the question's text for the kinds with a single computed value,
// and checks that exactly one choice is right where several choices could be.
TEST(QuizRounds, SubnetAnswersAreRightByAnIndependentReading) {
    int checked = 0;
    for (std::uint32_t seed = 0; seed < 200; ++seed)
        for (const QuizQuestion& q : generateRound(QuizKind::Subnet, seed).questions) {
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
            }
        }
    EXPECT_EQ(checked, 200 * 16);  // eight kinds, two of each a round
}

TEST(QuizRounds, AccessListAnswersHaveOneRightChoice) {
    int numbers = 0, masks = 0;
    for (std::uint32_t seed = 0; seed < 200; ++seed)
        for (const QuizQuestion& q : generateRound(QuizKind::Acl, seed).questions) {
            SCOPED_TRACE(q.text);
            if (q.text.starts_with("Which of these numbers makes a ")) {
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
            }
        }
    EXPECT_EQ(numbers, 200 * 4);
    EXPECT_EQ(masks, 200);
}

// The verdict questions: the list and the packet printed in the question, decided again.
TEST(QuizRounds, VerdictsAgreeWithTheListAsPrinted) {
    static const std::regex lineRe(R"(  access-list (\d+) (permit|deny) (.*))");
    static const std::regex packetRe(
        R"(What happens to (TCP|UDP|ICMP echo|OSPF) from (\S+)(?: port (\d+))? to (\S+)(?: port (\d+))?(?: \((ACK set|SYN, no ACK)\))?\?)");
    int verdicts = 0, implicit = 0;
    for (std::uint32_t seed = 0; seed < 100; ++seed)
        for (const QuizQuestion& q : generateRound(QuizKind::Acl, seed).questions) {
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
            const std::string expected = decided ? (decided->second ? "Permitted by line " : "Denied by line ") + std::to_string(decided->first)
                                                 : "Denied by the implicit deny at the end";
            EXPECT_EQ(q.choices[q.answer], expected);
            ++verdicts;
            implicit += !decided;
        }
    EXPECT_GT(verdicts, 100 * 24);
    EXPECT_GT(implicit, 100 * 3);  // the implicit deny is asked for often enough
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
    const auto results = play.results();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].kind, QuizKind::Subnet);
    EXPECT_EQ(results[0].answered, 28);
    EXPECT_EQ(results[0].correct, 1);
    EXPECT_EQ(results[1].kind, QuizKind::Acl);
    EXPECT_EQ(results[1].seed, 9u);
    EXPECT_EQ(results[1].questions, 43);
    EXPECT_EQ(results[1].answered, 0);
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
