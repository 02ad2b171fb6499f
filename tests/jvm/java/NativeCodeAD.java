package jp.pelo.android.nativecode;

final class NativeCodeAD {
    static void initAll(int shorter, int longer, int options) { Recorder.note(shorter, longer, options); }
    static void initADynamic() { Recorder.note(); }
    static void displayADynamic(boolean shown) { Recorder.note(shown); }
    static void updateAdynamicGravity(String gravity) { Recorder.note(gravity); }
    static void initAst() { Recorder.note(); }
    static void displayAst() { Recorder.note(); }
    static void displayAstForResult() { Recorder.note(); }
    static void nonDisplayAst() { Recorder.note(); }
    static void notificationConversionAst() { Recorder.note(); }
    static void initBead() { Recorder.note(); }
    static void displayBead() { Recorder.note(); }
}
