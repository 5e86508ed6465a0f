#pragma once

#include <libxml/tree.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "XmlDocument.h"

// Reading helpers shared by the configuration readers and the text table: a
// document parsed from memory, element walks and attribute reads with the
// readers' missing-value rule (-1, -1.0 or an empty text, and the log line
// "xml parse failed : %s" with the attribute's logged name).
namespace xmlread {

using Doc = engine::XmlDoc;

// Parses well-formed XML only (no network, no recovery, no entities). Neither
// configuration document nor the text table has a DTD, so a document with a
// DOCTYPE is refused ("<what> has a document type declaration ...; refused").
// Other failures log "<what> is not well-formed XML: <reason>". Null then.
Doc parse(const char* data, size_t length, const char* what);

// The element children of node named name (all element children for null).
std::vector<xmlNode*> children(const xmlNode* node, const char* name = nullptr);
bool isNamed(const xmlNode* node, const char* name);

// Each reads the attribute; a missing one logs its logged name (the
// attribute's own when null) and answers the default above.
std::string text(const xmlNode* node, const char* attr, const char* logName = nullptr);
// Leading decimal number, 0 when there is none; out-of-range values are
// held to the int range.
int integer(const xmlNode* node, const char* attr, const char* logName = nullptr);
// A decimal number (finite, held to the float range).
float decimal(const xmlNode* node, const char* attr, const char* logName = nullptr);
// Read as an integer, then converted: 12.5 gives 12.0.
float integerAsFloat(const xmlNode* node, const char* attr, const char* logName = nullptr);

// Reads the attribute into a value of the member's type.
inline void readInto(int& to, const xmlNode* n, const char* a, const char* l) {
    to = integer(n, a, l);
}
inline void readInto(float& to, const xmlNode* n, const char* a, const char* l) {
    to = decimal(n, a, l);
}
inline void readInto(std::string& to, const xmlNode* n, const char* a, const char* l) {
    to = text(n, a, l);
}

// Marks a float field whose attribute is read as an integer.
struct FromInteger {};

// One attribute of a record: the record types are filled from tables of
// these, one row per field.
template <class Record>
struct Field {
    template <class T>
    Field(const char* attr, T Record::*member, const char* logName = nullptr)
        : apply([=](Record& r, const xmlNode* n) { readInto(r.*member, n, attr, logName); }) {}
    Field(const char* attr, float Record::*member, FromInteger, const char* logName = nullptr)
        : apply(
              [=](Record& r, const xmlNode* n) { r.*member = integerAsFloat(n, attr, logName); }) {}

    std::function<void(Record&, const xmlNode*)> apply;
};

template <class Record>
Record read(const xmlNode* node, const std::vector<Field<Record>>& fields) {
    Record record{};
    for (const auto& field : fields) field.apply(record, node);
    return record;
}

// Every child element named name of node, read with the table, in order.
template <class Record>
std::vector<Record> readAll(const xmlNode* node, const char* name,
                            const std::vector<Field<Record>>& fields) {
    std::vector<Record> records;
    for (const xmlNode* child : children(node, name)) records.push_back(read(child, fields));
    return records;
}

}  // namespace xmlread
