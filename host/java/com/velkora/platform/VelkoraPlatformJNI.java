package com.velkora.platform;

import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.Set;

/**
 * The host application's side of the platform bridge: the static methods the
 * game calls (login, logout, autoLogin, pay, action) and the native methods
 * through which the host answers (onLoginBack, onPayBack, onEvent).
 *
 * It answers from a small configuration of "key=value" lines (the user, the
 * device, the channel, the versions, how purchases end); the keys, their
 * defaults and the reading rules are those of the game's HostConfig and its
 * file reader: "#" starts a comment, only the first "=" separates, a line
 * without one is skipped, a number that is not one is refused with the line
 * named, and a file is at most 64 KiB. Logins and purchases are answered on a
 * thread of the host's own, as a phone's platform SDK does. A purchase text
 * that is not JSON is refused with an IllegalArgumentException.
 *
 * Purchases end as "payResult" says: "fail" refuses them; "order" proposes
 * an order (host event 105), which is paid when the game pays it (action 42)
 * and forgotten when the game cancels it (action 48); "success" pays at once.
 * A payment tells the payment server "payServer" (PayDesk, signed with
 * "payKey"), which credits the coins, and the result follows its answer;
 * with no payment server the host reports every payment as done.
 *
 * The record of calls is bounded (CallRecord): the host runs in a small heap.
 *
 * The deliver methods let a host shell (or a test) call back into the game
 * when it wants to, from the calling thread or from new threads.
 */
public final class VelkoraPlatformJNI {
    static {
        System.loadLibrary("junqi");
    }

    static final int MAX_CONFIG_BYTES = 64 * 1024;
    private static final Set<String> NUMBERS =
        new HashSet<>(Arrays.asList("platType", "thirdIntExtra", "gameType"));

    private static final Properties config = defaults();
    private static final CallRecord calls = new CallRecord();
    private static final PayDesk orders = new PayDesk();

    private VelkoraPlatformJNI() {}

    public static native void onLoginBack(int code, String text);

    public static native void onPayBack(int code, String text);

    public static native String onEvent(int code, String text);

    private static Properties defaults() {
        Properties p = new Properties();
        String[] pairs = {
            "userId", "10001", "key", "host-login-key", "accountName", "player10001",
            "nickName", "Player", "gender", "M", "icon", "0", "iconUrl", "",
            "unauditedIconUrl", "", "deviceToken", "device-token", "platCoin", "0",
            "platType", "1", "platId", "", "thirdIntExtra", "0", "loginSucceeds", "true",
            "loginFailText", "login refused", "channel", "desktop", "appVersion", "1.0.0",
            "gameVersion", "1", "deviceId", "desktop-0001", "language", "zh_CN",
            "network", "wifi", "carrier", "0", "musicOff", "false", "gameType", "0",
            "searchPath", "", "drawerLocked", "false", "payTypes", "", "moreGameUrl", "",
            "payResult", "success", "bills", "", "payServer", "",
            "payKey", "velkorapaysignkey20260101",
        };
        for (int i = 0; i < pairs.length; i += 2) p.setProperty(pairs[i], pairs[i + 1]);
        return p;
    }

    /**
     * Merges "key=value" lines into the configuration; a bad line changes
     * nothing and throws IllegalArgumentException naming it.
     */
    public static void configure(String text) {
        Properties fresh = new Properties();
        String[] lines = text.split("\n", -1);
        for (int i = 0; i < lines.length; i++) {
            String line = lines[i].endsWith("\r") ? lines[i].substring(0, lines[i].length() - 1) : lines[i];
            int eq = line.indexOf('=');
            if (line.isEmpty() || line.charAt(0) == '#' || eq < 0) continue;
            String key = line.substring(0, eq);
            String value = line.substring(eq + 1);
            if (NUMBERS.contains(key) && !isNumber(value))
                throw new IllegalArgumentException(
                    "line " + (i + 1) + ": " + key + " is no number: " + value);
            fresh.setProperty(key, value);
        }
        synchronized (config) {
            config.putAll(fresh);
        }
    }

    /** Reads the configuration lines from a UTF-8 file of at most 64 KiB. */
    public static void configureFromFile(String path) throws IOException {
        byte[] bytes;
        try (InputStream in = Files.newInputStream(Paths.get(path))) {
            bytes = in.readNBytes(MAX_CONFIG_BYTES + 1);
        }
        if (bytes.length > MAX_CONFIG_BYTES)
            throw new IllegalArgumentException(path + " is larger than 64 KiB");
        try {
            configure(new String(bytes, StandardCharsets.UTF_8));
        } catch (IllegalArgumentException e) {
            throw new IllegalArgumentException(path + " " + e.getMessage());
        }
    }

    /** A decimal int, as the game's reader takes it (at most 10 characters). */
    private static boolean isNumber(String text) {
        if (text.isEmpty() || text.length() > 10) return false;
        try {
            Integer.parseInt(text);
            return true;
        } catch (NumberFormatException e) {
            return false;
        }
    }

    private static int intOf(String text, int fallback) {
        if (text == null || !isNumber(text)) return fallback;
        return Integer.parseInt(text);
    }

    /** Back to the defaults, with an empty record of calls. */
    public static void reset() {
        synchronized (config) {
            config.clear();
            config.putAll(defaults());
        }
        calls.clear();
        orders.clear();
    }

    /** The host no longer knows the value: the actions that answer it answer null. */
    public static void forget(String key) {
        synchronized (config) {
            config.remove(key);
        }
    }

    /** The latest calls the game made, in order: "kind id text" (CallRecord's bounds). */
    public static String[] calls() {
        return calls.toArray();
    }

    private static void record(String kind, int id, String text) {
        calls.add(kind, id, text);
    }

    private static String get(String key) {
        synchronized (config) {
            return config.getProperty(key);
        }
    }

    private static boolean flag(String key) {
        return "true".equals(get(key));
    }

    // ---- calls from the game ----

    public static void login(boolean flag) {
        record("login", flag ? 1 : 0, "");
        answerLogin();
    }

    public static void logout(boolean flag) {
        record("logout", flag ? 1 : 0, "");
    }

    public static void autoLogin() {
        record("autoLogin", 0, "");
        answerLogin();
    }

    public static void pay(String json) {
        record("pay", 0, json);
        purchase(json);
    }

    public static String action(int id, String text) {
        record("action", id, text);
        switch (id) {
            case 9: return get("appVersion");
            case 10: return get("deviceId");
            case 11: return get("channel");
            case 18: return get("musicOff") == null ? null : (flag("musicOff") ? "1" : "0");
            case 25: return get("gameType");
            case 26: return get("searchPath");
            case 27: return loginJson();
            case 28: {
                String url = get("moreGameUrl");
                if (url == null) return null;
                return MiniJson.object("ret", url.isEmpty() ? 1 : 0, "url", url);
            }
            case 36: return get("language");
            case 37: return get("network");
            case 38: return get("carrier");
            case 40: return get("gameVersion");
            case 49: return get("drawerLocked") == null ? null : (flag("drawerLocked") ? "0" : "1");
            case 50: {
                String types = get("payTypes");
                if (types == null) return null;
                return ("," + types + ",").contains("," + text + ",") ? "1" : "0";
            }
            case 24:
            case 35:
            case 51:
                purchase(text);
                return "";
            case 42:
                payOrders(text);
                return "";
            case 48:
                for (String order : text.split(",")) orders.take(order.trim());
                return "";
            case 43:
                answerBills(text);
                return "";
            default:
                return null;  // the host has nothing to say
        }
    }

    // ---- what the host does ----

    private static String loginJson() {
        return MiniJson.object(
            "userId", get("userId"), "key", get("key"),
            "time", System.currentTimeMillis() / 1000, "gender", get("gender"),
            "accountName", get("accountName"), "nickName", get("nickName"),
            "icon", get("icon"), "iconUrl", get("iconUrl"),
            "unauditedIconUrl", get("unauditedIconUrl"), "deviceToken", get("deviceToken"),
            "platCoin", get("platCoin"), "thirdIntExtra", intOf(get("thirdIntExtra"), 0),
            "platType", intOf(get("platType"), 1), "platId", get("platId"));
    }

    private static void answerLogin() {
        final boolean ok = flag("loginSucceeds");
        final String text = ok ? loginJson() : get("loginFailText");
        onHostThread(() -> onLoginBack(ok ? 1 : 0, text));
    }

    private static void purchase(String json) {
        Map<String, Object> order = MiniJson.parseObject(json);  // throws for a text that is not JSON
        Object id = order.get("goodsid");
        final String goodsId = id instanceof Double
            ? String.valueOf(((Double) id).intValue()) : String.valueOf(id);
        final String name = String.valueOf(order.getOrDefault("goodsname", ""));
        Object count = order.get("goodscount");
        final int goodsCount = count instanceof Double ? ((Double) count).intValue() : 0;
        final String passfield = String.valueOf(order.getOrDefault("passfield", ""));
        final PayDesk.Purchase purchase =
            new PayDesk.Purchase(intOf(goodsId, 0), goodsCount, name, passfield);
        String result = get("payResult");
        if ("fail".equals(result)) {
            onHostThread(() -> onPayBack(0, "payment refused"));
        } else if ("order".equals(result)) {
            final String proposal = MiniJson.object(
                "order", orders.open(purchase), "desc", name,
                "goodsid", intOf(goodsId, 0), "htmlMsg",
                String.valueOf(order.getOrDefault("goodsdesc", "")));
            onHostThread(() -> onEvent(105, proposal));
        } else {
            final String paid = orders.open(purchase);
            onHostThread(() -> settle(orders.take(paid), paid));
        }
    }

    /** Pays the orders of the text (separated by ","); an unknown one fails. */
    private static void payOrders(String text) {
        for (String order : text.split(",")) {
            final String name = order.trim();
            final PayDesk.Purchase purchase = orders.take(name);
            if (purchase == null) onHostThread(() -> onPayBack(0, "no such order: " + name));
            else onHostThread(() -> settle(purchase, name));
        }
    }

    /** On a host thread: the payment server is told, and the game the result. */
    private static void settle(PayDesk.Purchase purchase, String order) {
        String server = get("payServer");
        String refusal = server == null || server.isEmpty()
            ? null : PayDesk.notify(server, get("payKey"), get("userId"), order, purchase);
        if (refusal != null) {
            onPayBack(0, "payment refused: " + refusal);
            return;
        }
        onPayBack(1, MiniJson.object(
            "goodsid", String.valueOf(purchase.goodsId), "goodscount", purchase.count,
            "goodsname", purchase.name, "passfield", purchase.passfield));
    }

    /** Answers the prices asked for (action 43) with the money the host charges. */
    private static void answerBills(String prices) {
        Properties charged = new Properties();
        for (String pair : get("bills").split(",")) {
            String[] parts = pair.split(":");
            if (parts.length == 2) charged.setProperty(parts[0].trim(), parts[1].trim());
        }
        StringBuilder pairs = new StringBuilder();
        for (String price : prices.split(",")) {
            if (price.isEmpty()) continue;
            if (pairs.length() > 0) pairs.append(',');
            pairs.append('[').append(price).append(',')
                .append(charged.getProperty(price, price)).append(']');
        }
        final String text = "{\"codeMoneyArr\":[" + pairs + "]}";
        onHostThread(() -> onEvent(106, text));
    }

    private static void onHostThread(Runnable work) {
        Thread thread = new Thread(work, "host-callback");
        thread.setDaemon(true);
        thread.start();
    }

    // ---- calls into the game when the host shell wants them ----

    public static void deliverLogin(int code, String text) {
        onLoginBack(code, text);
    }

    public static void deliverPay(int code, String text) {
        onPayBack(code, text);
    }

    public static String deliverEvent(int code, String text) {
        return onEvent(code, text);
    }

    /** Login, payment (kind 1) or event (kind 2) from a new host thread; returns when it ran. */
    public static String deliverOnNewThread(int kind, int code, String text)
            throws InterruptedException {
        final String[] answer = new String[1];
        Thread thread = new Thread(() -> {
            if (kind == 0) onLoginBack(code, text);
            else if (kind == 1) onPayBack(code, text);
            else answer[0] = onEvent(code, text);
        }, "host-callback");
        thread.start();
        thread.join();
        return answer[0];
    }

    /**
     * Events from several host threads at once: thread t sends code with the
     * texts "t:n" for n = 0 .. perThread - 1, in order. Returns when all ran.
     */
    public static void deliverEventsFromThreads(int threads, int perThread, int code)
            throws InterruptedException {
        List<Thread> started = new ArrayList<>();
        final Object gate = new Object();
        final boolean[] open = {false};
        for (int t = 0; t < threads; t++) {
            final int id = t;
            Thread thread = new Thread(() -> {
                synchronized (gate) {
                    while (!open[0]) {
                        try {
                            gate.wait();
                        } catch (InterruptedException e) {
                            return;
                        }
                    }
                }
                for (int n = 0; n < perThread; n++) onEvent(code, id + ":" + n);
            }, "host-events-" + t);
            thread.start();
            started.add(thread);
        }
        synchronized (gate) {
            open[0] = true;
            gate.notifyAll();
        }
        for (Thread thread : started) thread.join();
    }
}
