#pragma once
// A small writer of one-line JSON, enough for the dump.
#include <cstdint>
#include <string>
#include <string_view>

namespace brevik {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view k);
    JsonWriter& value(std::string_view s);
    JsonWriter& value(const char* s) { return value(std::string_view(s)); }
    JsonWriter& value(const std::string& s) { return value(std::string_view(s)); }
    JsonWriter& value(int n);
    JsonWriter& value(std::int64_t n);
    JsonWriter& value(bool b);
    const std::string& str() const { return out_; }

private:
    void separator();
    std::string out_;
    bool needComma_ = false;
};

// The text as a JSON string literal: UTF-8 passes through, control characters (C0 and C1) are escaped, and
// a byte that is not part of valid UTF-8 becomes U+FFFD.
std::string jsonString(std::string_view s);

}  // namespace brevik
