package com.velkora.platform;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * The little JSON the host needs: reading the game's purchase texts and
 * writing its own answers. Objects become maps, arrays lists, numbers doubles.
 * A text that is not JSON throws IllegalArgumentException.
 */
final class MiniJson {
    private final String text;
    private int pos;
    private int depth;

    private MiniJson(String text) {
        this.text = text;
    }

    static Object parse(String text) {
        if (text == null) throw new IllegalArgumentException("no JSON text");
        MiniJson reader = new MiniJson(text);
        Object value = reader.value();
        reader.blanks();
        if (reader.pos != text.length()) throw reader.error("text after the value");
        return value;
    }

    @SuppressWarnings("unchecked")
    static Map<String, Object> parseObject(String text) {
        Object value = parse(text);
        if (!(value instanceof Map)) throw new IllegalArgumentException("not a JSON object");
        return (Map<String, Object>) value;
    }

    static String quote(String s) {
        StringBuilder out = new StringBuilder("\"");
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            switch (c) {
                case '"': out.append("\\\""); break;
                case '\\': out.append("\\\\"); break;
                case '\n': out.append("\\n"); break;
                case '\r': out.append("\\r"); break;
                case '\t': out.append("\\t"); break;
                default:
                    if (c < 0x20) out.append(String.format("\\u%04x", (int) c));
                    else out.append(c);
            }
        }
        return out.append('"').toString();
    }

    /** A compact object from alternating keys and values (String, Number, Boolean). */
    static String object(Object... keysAndValues) {
        StringBuilder out = new StringBuilder("{");
        for (int i = 0; i + 1 < keysAndValues.length; i += 2) {
            if (i > 0) out.append(',');
            out.append(quote((String) keysAndValues[i])).append(':');
            Object v = keysAndValues[i + 1];
            if (v instanceof String) out.append(quote((String) v));
            else out.append(v);
        }
        return out.append('}').toString();
    }

    private IllegalArgumentException error(String what) {
        return new IllegalArgumentException("bad JSON at " + pos + ": " + what);
    }

    private void blanks() {
        while (pos < text.length() && " \t\r\n".indexOf(text.charAt(pos)) >= 0) pos++;
    }

    private Object value() {
        blanks();
        if (pos >= text.length()) throw error("missing value");
        if (++depth > 64) throw error("nested too deep");
        try {
            char c = text.charAt(pos);
            if (c == '{') return object();
            if (c == '[') return array();
            if (c == '"') return string();
            if (text.startsWith("true", pos)) { pos += 4; return Boolean.TRUE; }
            if (text.startsWith("false", pos)) { pos += 5; return Boolean.FALSE; }
            if (text.startsWith("null", pos)) { pos += 4; return null; }
            return number();
        } finally {
            depth--;
        }
    }

    private Map<String, Object> object() {
        Map<String, Object> map = new LinkedHashMap<>();
        pos++;
        blanks();
        if (pos < text.length() && text.charAt(pos) == '}') { pos++; return map; }
        for (;;) {
            blanks();
            if (pos >= text.length() || text.charAt(pos) != '"') throw error("key expected");
            String key = string();
            blanks();
            if (pos >= text.length() || text.charAt(pos) != ':') throw error("':' expected");
            pos++;
            map.put(key, value());
            blanks();
            if (pos < text.length() && text.charAt(pos) == ',') { pos++; continue; }
            if (pos < text.length() && text.charAt(pos) == '}') { pos++; return map; }
            throw error("',' or '}' expected");
        }
    }

    private List<Object> array() {
        List<Object> list = new ArrayList<>();
        pos++;
        blanks();
        if (pos < text.length() && text.charAt(pos) == ']') { pos++; return list; }
        for (;;) {
            list.add(value());
            blanks();
            if (pos < text.length() && text.charAt(pos) == ',') { pos++; continue; }
            if (pos < text.length() && text.charAt(pos) == ']') { pos++; return list; }
            throw error("',' or ']' expected");
        }
    }

    private String string() {
        StringBuilder out = new StringBuilder();
        pos++;
        while (pos < text.length()) {
            char c = text.charAt(pos++);
            if (c == '"') return out.toString();
            if (c != '\\') { out.append(c); continue; }
            if (pos >= text.length()) break;
            char e = text.charAt(pos++);
            switch (e) {
                case 'n': out.append('\n'); break;
                case 't': out.append('\t'); break;
                case 'r': out.append('\r'); break;
                case 'b': out.append('\b'); break;
                case 'f': out.append('\f'); break;
                case 'u':
                    if (pos + 4 > text.length()) throw error("short \\u escape");
                    out.append((char) Integer.parseInt(text.substring(pos, pos + 4), 16));
                    pos += 4;
                    break;
                default: out.append(e);
            }
        }
        throw error("unterminated string");
    }

    private Double number() {
        int start = pos;
        while (pos < text.length() && "+-0123456789.eE".indexOf(text.charAt(pos)) >= 0) pos++;
        if (start == pos) throw error("unexpected character");
        try {
            return Double.valueOf(text.substring(start, pos));
        } catch (NumberFormatException e) {
            throw error("bad number");
        }
    }
}
