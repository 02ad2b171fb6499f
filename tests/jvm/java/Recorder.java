package jp.pelo.android.nativecode;

import java.lang.ref.WeakReference;
import java.util.Arrays;

/** Remembers the latest call that the native side made. */
final class Recorder {
    private static String latestCall = "";
    private static WeakReference<String> latestText = new WeakReference<>(null);
    private static boolean throwsOnce;

    /** Notes the calling method as "Class.method[arguments]". */
    static void note(Object... arguments) {
        if (throwsOnce) {
            throwsOnce = false;
            throw new IllegalStateException("asked for by the test");
        }
        StackTraceElement caller = new Throwable().getStackTrace()[1];
        String className = caller.getClassName();
        latestCall = className.substring(className.lastIndexOf('.') + 1) + "." + caller.getMethodName()
                + Arrays.toString(arguments);
        if (arguments.length > 0 && arguments[0] instanceof String)
            latestText = new WeakReference<>((String) arguments[0]);
    }

    static String latestCall() { return latestCall; }

    static void throwAtNextCall() { throwsOnce = true; }

    /** 1 when nothing holds on to the latest text argument any more. */
    static int isLatestTextReleased() {
        System.gc();
        return latestText.get() == null ? 1 : 0;
    }

    /** Accepts the review prompt on a thread of the Java side. */
    static void acceptReview() throws InterruptedException {
        Thread thread = new Thread(NativeCodeLauncher::nativeReviewYes);
        thread.start();
        thread.join();
    }
}
