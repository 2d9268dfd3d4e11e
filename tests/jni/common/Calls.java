package com.zembrolia;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.stream.Collectors;

/** What the host classes have been asked, and by which threads. */
public final class Calls {
    private static final List<String> made = new ArrayList<>();
    private static final List<WeakReference<String>> stringsThatCrossed = new ArrayList<>();
    private static final Map<String, Runnable> hooks = new HashMap<>();
    static final Set<Thread> threads = new HashSet<>();

    /** Writes down a call of the method that calls this. */
    public static void note(Object... arguments) {
        String method = StackWalker.getInstance().walk(frames -> frames.skip(1).findFirst()).get().getMethodName();
        String list = Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(", ", "(", ")"));
        String call = method + list;
        synchronized (Calls.class) {
            made.add(call);
            threads.add(Thread.currentThread());
            for (Object argument : arguments) {
                if (argument instanceof String) stringsThatCrossed.add(new WeakReference<>((String) argument));
            }
        }
        Runnable hook = hooks.remove(call);
        if (hook != null) hook.run();
    }

    /** A copy of the text that only the library will hold on to. */
    public static synchronized String answer(String text) {
        String copy = new String(text);
        stringsThatCrossed.add(new WeakReference<>(copy));
        return copy;
    }

    /** Runs the hook inside the next such call. */
    static void on(String call, Runnable hook) {
        hooks.put(call, hook);
    }

    static synchronized List<String> take() {
        List<String> taken = new ArrayList<>(made);
        made.clear();
        return taken;
    }

    /** A string that survives a collection is held by a reference that the library has not released. */
    static synchronized long leakedStrings() {
        System.gc();
        return stringsThatCrossed.stream().filter(string -> string.get() != null).count();
    }
}
