#pragma once

#include <memory>

#include "MoveNode.h"

// The action list of one replay: a doubly linked list of MoveNode behind a
// sentinel head, with its tail and its count. The list owns its nodes; an
// empty list is the sentinel alone (head = tail, count 0).
//
// Threads: main thread only.
class MList {
public:
    MList();
    ~MList();
    MList(const MList&) = delete;
    MList& operator=(const MList&) = delete;

    // The sentinel (its next is the first node).
    MoveNode* head() { return &m_head; }
    const MoveNode* head() const { return &m_head; }
    const MoveNode* tail() const { return m_tail; }
    int size() const { return m_count; }
    bool empty() const { return m_count == 0 && m_tail == &m_head; }

    void append(std::unique_ptr<MoveNode> node);
    void pushFront(std::unique_ptr<MoveNode> node);
    // `at` must be a node of this list (the sentinel for insertAfter too).
    void insertAfter(MoveNode* at, std::unique_ptr<MoveNode> node);
    void insertBefore(MoveNode* at, std::unique_ptr<MoveNode> node);
    // The last node unlinked and handed back; null when the list is empty.
    std::unique_ptr<MoveNode> removeTail();
    // The n-th node, 1-based; null when n is 0 or beyond the count.
    const MoveNode* locate(int n) const;
    void clear();

private:
    MoveNode m_head;
    MoveNode* m_tail;
    int m_count = 0;
};
