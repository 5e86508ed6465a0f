package com.velkora.platform;

import java.io.IOException;
import java.io.InputStream;
import java.net.HttpURLConnection;
import java.net.URL;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.Iterator;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * The host's payment side: the orders it has proposed and not yet seen paid
 * or cancelled (at most MAX_OPEN_ORDERS; the oldest goes first), and the
 * notice to the payment server that an order is paid, after which the server
 * credits the goods' coins. The notice is a signed GET:
 * ?userID=&goodsID=&count=&order=&expireTime=&key=, key the lower-case MD5
 * hex of "userID|goodsID|count|order|expireTime|" and the signing key; the
 * answer is JSON with "ret" 0 when the server took it. Safe to use from any
 * thread; notify blocks for at most TIMEOUT_MILLIS twice (connect, read).
 */
final class PayDesk {
    static final int MAX_OPEN_ORDERS = 64;
    static final int TIMEOUT_MILLIS = 5000;
    static final int MAX_ANSWER_BYTES = 64 * 1024;
    static final long EXPIRY_SECONDS = 120;

    /** What one order buys. */
    static final class Purchase {
        final int goodsId;
        final int count;
        final String name;
        final String passfield;

        Purchase(int goodsId, int count, String name, String passfield) {
            this.goodsId = goodsId;
            this.count = count;
            this.name = name;
            this.passfield = passfield;
        }
    }

    private final LinkedHashMap<String, Purchase> open = new LinkedHashMap<>();
    // Orders of an earlier run of the host must not come again: the time of
    // this run is part of every order.
    private final long run = System.currentTimeMillis();
    private long next = 1;

    /** A new order for the purchase; its text names it from now on. */
    synchronized String open(Purchase purchase) {
        String order = "order-" + run + "-" + next++;
        open.put(order, purchase);
        Iterator<Map.Entry<String, Purchase>> oldest = open.entrySet().iterator();
        while (open.size() > MAX_OPEN_ORDERS) {
            oldest.next();
            oldest.remove();
        }
        return order;
    }

    /** The open order of that text, which is open no longer; null for none. */
    synchronized Purchase take(String order) {
        return open.remove(order);
    }

    synchronized void clear() {
        open.clear();
    }

    /**
     * Tells the payment server at address that the order is paid by the user.
     * Null when the server took it, otherwise why not.
     */
    static String notify(String address, String signKey, String userId, String order,
                         Purchase purchase) {
        long expire = System.currentTimeMillis() / 1000 + EXPIRY_SECONDS;
        String signed = userId + "|" + purchase.goodsId + "|" + purchase.count + "|" + order + "|"
            + expire + "|" + signKey;
        String query = "?userID=" + encode(userId) + "&goodsID=" + purchase.goodsId
            + "&count=" + purchase.count + "&order=" + encode(order) + "&expireTime=" + expire
            + "&key=" + md5Hex(signed);
        HttpURLConnection connection = null;
        try {
            connection = (HttpURLConnection) new URL(address + query).openConnection();
            connection.setConnectTimeout(TIMEOUT_MILLIS);
            connection.setReadTimeout(TIMEOUT_MILLIS);
            connection.setInstanceFollowRedirects(false);
            int status = connection.getResponseCode();
            if (status != 200) return "the payment server answered " + status;
            String answer;
            try (InputStream in = connection.getInputStream()) {
                byte[] bytes = in.readNBytes(MAX_ANSWER_BYTES + 1);
                if (bytes.length > MAX_ANSWER_BYTES) return "the payment server's answer is too long";
                answer = new String(bytes, StandardCharsets.UTF_8);
            }
            Map<String, Object> root = MiniJson.parseObject(answer);
            Object ret = root.get("ret");
            if (ret instanceof Double && (Double) ret == 0) return null;
            Object msg = root.get("msg");
            return msg instanceof String ? (String) msg : "the payment server refused";
        } catch (IOException | IllegalArgumentException | ClassCastException e) {
            return "the payment server cannot be reached: " + e.getMessage();
        } finally {
            if (connection != null) connection.disconnect();
        }
    }

    static String md5Hex(String text) {
        try {
            byte[] digest = MessageDigest.getInstance("MD5").digest(text.getBytes(StandardCharsets.UTF_8));
            StringBuilder hex = new StringBuilder();
            for (byte b : digest) hex.append(String.format("%02x", b & 0xff));
            return hex.toString();
        } catch (NoSuchAlgorithmException e) {
            throw new IllegalStateException("no MD5 in this VM", e);
        }
    }

    private static String encode(String value) {
        return URLEncoder.encode(value, StandardCharsets.UTF_8);
    }
}
