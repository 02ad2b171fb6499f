package jp.pelo.android.nativecode;

final class NativeCodeLauncher {
    static native void nativeReviewYes();

    static void showReviewAlert() { Recorder.note(); }
    static void showZurazAppsAlert() { Recorder.note(); }
    static void showApps() { Recorder.note(); }
    static void showRankings() { Recorder.note(); }
    static void showRankings(String boardId) { Recorder.note(boardId); }
    static void reportScore(String boardId, long score) { Recorder.note(boardId, score); }
    static void preloadAppNotifier() { Recorder.note(); }
    static void showAppNotifier() { Recorder.note(); }
}
