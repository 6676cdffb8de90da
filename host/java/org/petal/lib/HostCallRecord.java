package org.petal.lib;

import java.util.ArrayList;
import java.util.List;

/**
 * What the host classes received from the library, one line per call ("Class.method(arg, arg)";
 * a null string is written as null), and the answers they give: set {@link #bool}, {@link #number}
 * and {@link #text} (which may be null) before a call; with {@link #fail} set, every call is
 * recorded and then throws, as a failing host would.
 */
public final class HostCallRecord {
    public static boolean bool;
    public static int number;
    public static String text;
    public static boolean fail;

    private static final List<String> calls = new ArrayList<>();

    private HostCallRecord() {}

    public static synchronized void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; i++) {
            line.append(i == 0 ? "" : ", ").append(args[i]);
        }
        calls.add(line.append(')').toString());
        if (fail) {
            throw new IllegalStateException("the host failed");
        }
    }

    /** The calls received since the last take, oldest first; the record is then empty. */
    public static synchronized String[] take() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    public static boolean answerBool() {
        return bool;
    }

    public static int answerInt() {
        return number;
    }

    public static String answerText() {
        return text;
    }
}
