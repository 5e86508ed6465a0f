#pragma once

#include <string>
#include <vector>

// Small helpers for numbers, texts, times and display widths shared by every
// part of the client. Times come from engine::nowMillis(), so tests can fix
// them; local-time conversions follow the process's time zone (TZ).

std::string int2string(int value);
// The leading decimal number of the text (blanks before it skipped), 0 when
// there is none; a number beyond the int range gives the nearest int.
int string2int(const std::string& text);
std::string llong2string(long long value);
// a-z become A-Z; every other byte stays.
std::string lowToUpper(std::string text);
// low <= result < high, from lrand48 (not seeded by the program).
double random(double low, double high);

// Local time as "YYYY-MM-DD hh:mm:ss"; empty when it cannot be converted.
std::string time2str(long seconds);
// Seconds since 1970.
long gettime();
// Today's local date, "YYYY-MM-DD"; empty when the time cannot be converted.
std::string getData();
// The local hour and minute, "hh:mm"; empty when the time cannot be converted.
std::string getHourMinute();
// Milliseconds since 1970.
long long getCurrentTime();

// The length of the UTF-8 sequence the byte starts: 1 when its top bit is
// clear, else its number of leading one bits (a continuation byte counts 1).
int bytesOfWord(char lead);

// Copies src into dst (dstLength bytes, always NUL-terminated), writing the
// marker before each character at which the display width of the current
// piece plus 0.5 reaches width. A one-byte character is 0.5 wide, a longer one
// 1.0. Copying stops before a marker or character that would not fit.
void splitLongString(const char* src, char* dst, unsigned dstLength, unsigned width,
                     const char* marker);
// Appends the pieces of src between occurrences of pattern, and the rest after
// the last one (even when empty). An empty pattern appends src whole.
void splitToVector(const std::string& src, std::vector<std::string>& out,
                   const std::string& pattern);
// A name cut to a display width (see splitLongString): the part before the cut
// followed by the suffix, or the whole name when it fits; " " for null.
std::string splitHeadString(const char* text, unsigned width, const char* suffix);

// 1234567 -> "1,234,567"; values below 1000 (negative ones too) stay plain.
std::string int2Coin(int value);
// Without leading (ltrim) or trailing (rtrim) blanks; a text of blanks only
// comes back unchanged.
std::string ltrim(const std::string& text);
std::string rtrim(const std::string& text);
