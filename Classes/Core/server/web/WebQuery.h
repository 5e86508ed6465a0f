#pragma once

#include <cstddef>
#include <string>

// Building the addresses of the web services and writing them to the log.

// One query value: every byte other than letters, digits and - _ . ~ becomes
// "%" and two upper-case hexadecimal digits.
std::string encodeQueryValue(const std::string& value);

// A whole query text from outside (the host's common data): the characters a
// query may hold (letters, digits, - _ . ~ ! $ & ' ( ) * + , ; = : @ / ?) and
// well-formed "%" escapes stay as they are, so a well-formed query is kept byte
// for byte; anything else (blanks, control bytes, "#", bytes above 127, a stray
// "%") is escaped and cannot end the query or start a fragment.
std::string encodeQueryText(const std::string& query);

// printf into at most `limit` characters; a longer result is cut there.
std::string formatCut(size_t limit, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The address for a log line: the values of the signing and token members of
// its query ("key", "sign", "token") are replaced by "***".
std::string maskAddressForLog(const std::string& address);
