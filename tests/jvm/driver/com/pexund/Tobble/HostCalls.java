package com.pexund.Tobble;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** What the library asked of the host class, in order. */
public final class HostCalls {
    /** One call: the method's name and its arguments as the VM handed them over. */
    public static final class Call {
        public final String method;
        public final Object[] arguments;

        Call(String method, Object[] arguments) {
            this.method = method;
            this.arguments = arguments;
        }

        @Override
        public String toString() {
            StringBuilder text = new StringBuilder(method).append('(');
            for (int i = 0; i < arguments.length; i++) {
                if (i > 0) text.append(", ");
                Object argument = arguments[i];
                if (argument instanceof int[]) {
                    text.append("int[").append(((int[]) argument).length).append(']');
                } else if (argument instanceof String) {
                    text.append('"').append(argument).append('"');
                } else {
                    text.append(argument);
                }
            }
            return text.append(')').toString();
        }
    }

    private static final List<Call> calls = new ArrayList<>();

    private HostCalls() {}

    public static void record(String method, Object... arguments) {
        calls.add(new Call(method, Arrays.copyOf(arguments, arguments.length)));
    }

    public static List<Call> all() {
        return new ArrayList<>(calls);
    }

    public static List<Call> of(String method) {
        List<Call> found = new ArrayList<>();
        for (Call call : calls) {
            if (call.method.equals(method)) found.add(call);
        }
        return found;
    }

    public static void clear() {
        calls.clear();
    }
}
