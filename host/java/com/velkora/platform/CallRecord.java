package com.velkora.platform;

import java.util.ArrayDeque;

/**
 * The host's record of the calls the game made, bounded in entries and in
 * characters: the oldest calls leave first, and a long text is kept only in
 * its first part with its full length, so a game that sends large texts never
 * fills the host's small heap. Safe to use from any thread.
 */
final class CallRecord {
    static final int MAX_CALLS = 1000;
    static final int MAX_CHARS = 1 << 20;
    static final int MAX_TEXT_CHARS = 64 * 1024;

    private final ArrayDeque<String> calls = new ArrayDeque<>();
    private long chars;

    synchronized void add(String kind, int id, String text) {
        String entry = kind + " " + id + " " + shortened(text);
        while (!calls.isEmpty() && (calls.size() >= MAX_CALLS || chars + entry.length() > MAX_CHARS))
            chars -= calls.removeFirst().length();
        calls.addLast(entry);
        chars += entry.length();
    }

    synchronized String[] toArray() {
        return calls.toArray(new String[0]);
    }

    synchronized void clear() {
        calls.clear();
        chars = 0;
    }

    private static String shortened(String text) {
        if (text == null) return "(null)";
        if (text.length() <= MAX_TEXT_CHARS) return text;
        int cut = MAX_TEXT_CHARS;
        if (Character.isHighSurrogate(text.charAt(cut - 1))) cut--;  // never half a character
        return text.substring(0, cut) + "... (" + text.length() + " characters)";
    }
}
