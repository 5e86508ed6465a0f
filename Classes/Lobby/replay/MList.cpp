/*
 * Keeps the links, tail and count of the action list in step. Both ways of adding at an end, and
 * insertBefore, go through insertAfter, so the linking rules live in one place.
 */
#include "MList.h"

// With the tail on the sentinel, the first append needs no special case.
MList::MList() : m_tail(&m_head) {}

MList::~MList() {
    clear();
}

void MList::append(std::unique_ptr<MoveNode> node) {
    insertAfter(m_tail, std::move(node));
}

void MList::pushFront(std::unique_ptr<MoveNode> node) {
    insertAfter(&m_head, std::move(node));
}

void MList::insertAfter(MoveNode* at, std::unique_ptr<MoveNode> node) {
    // When refused, the node is still owned by the unique_ptr and is freed on return.
    if (!at || !node) return;
    MoveNode* n = node.release();
    n->previous = at;
    n->next = at->next;
    if (at->next)
        at->next->previous = n;
    else
        m_tail = n;
    at->next = n;
    ++m_count;
}

void MList::insertBefore(MoveNode* at, std::unique_ptr<MoveNode> node) {
    // The sentinel has no previous node, so nothing can go before it.
    if (!at || at == &m_head) return;
    insertAfter(at->previous, std::move(node));
}

std::unique_ptr<MoveNode> MList::removeTail() {
    if (m_tail == &m_head) return nullptr;
    MoveNode* last = m_tail;
    m_tail = last->previous;
    m_tail->next = nullptr;
    last->previous = nullptr;
    --m_count;
    return std::unique_ptr<MoveNode>(last);
}

// With three nodes, locate(3) takes two steps from the first node; locate(4) gives null.
const MoveNode* MList::locate(int n) const {
    if (n <= 0 || n > m_count) return nullptr;
    const MoveNode* node = m_head.next;
    while (--n > 0) node = node->next;
    return node;
}

void MList::clear() {
    MoveNode* node = m_head.next;
    while (node) {
        MoveNode* next = node->next;
        delete node;
        node = next;
    }
    m_head.next = nullptr;
    m_tail = &m_head;
    m_count = 0;
}
