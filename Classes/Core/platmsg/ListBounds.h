#pragma once

#include <cstddef>

// How many entries a received list may hold, one constant per kind of list,
// for the game servers' bodies (checked by BodyBounds before a body is
// parsed) and the web services' answers (checked by each web request class).
// An answer with a longer list is refused with a log line and goes down the
// answer's failure path, as a body that does not parse.
//
// The bounds lie far above what the servers send (a table has two seats and
// at most a few dozen lookers, a ranking shows a few thousand rows), and low
// enough that no answer can hold the program's memory: one entry of a list
// costs from 2 bytes on the wire but 150 to 400 bytes in memory for each copy
// the program keeps (the parsed body, the record, the caches), so the number
// of entries, not the bytes, is what must be bounded.
namespace ListBounds {

// Game-server bodies.
constexpr int kTableSeats = 16;          // seated players of one table
constexpr int kTableLookers = 512;       // lookers of one table
// Everyone at one table: the recipients of a chat line or expression, and
// the most people who may come one push at a time.
constexpr int kTablePeople = kTableSeats + kTableLookers;
constexpr int kGiftKinds = 256;          // gift kinds of one player
constexpr int kRankRows = 10000;         // rows of one ranking list (also match player lists)
constexpr int kTables = 4096;            // tables of one table list
constexpr int kMails = 1024;             // mails of one mail list
constexpr int kItems = 1024;             // items, goods and item effects of one answer
constexpr int kScenes = 256;             // scenes of one per-scene answer (player counts, fares)
constexpr int kTexts = 256;              // texts of one notice or reward bracket
constexpr int kConfigEntries = 2048;     // entries of one list of the game configurations
constexpr int kListEntries = 1024;       // every other list of a body
// Entries of every list of one body together, at every depth: lists inside
// list entries (the gifts of each looker, the tasks of each stage) multiply.
constexpr int kEntriesPerBody = 32768;

// Web answers.
constexpr int kRecommendScenes = 256;    // scenes of a server recommendation
constexpr int kRecommendServers = 256;   // servers of one recommended scene
constexpr int kActivities = 256;         // activities of the activity list
constexpr int kCheapItems = 256;         // items of one cheap-item answer
constexpr int kSwitchEntries = 256;      // numbers of one "|"-separated switch list
// Elements and attributes of the configuration document (XML), counted as its
// "<" and "=" characters; the shipped documents hold about a hundred.
constexpr int kConfigDocumentMarks = 65536;
// JSON values of one web answer, counted as the arrays and objects opened and
// the separators between elements and members (engine::JsonLimits::maxValues).
constexpr std::size_t kWebValues = 65536;

}  // namespace ListBounds
