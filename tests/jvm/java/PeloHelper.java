package jp.pelo.android.nativecode;

final class PeloHelper {
    static int getBuildVersionSdkInt() {
        Recorder.note();
        return 19;
    }

    static float getWindowSizeInch() {
        Recorder.note();
        return 6.96f;
    }
}
