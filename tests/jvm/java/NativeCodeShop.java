package jp.pelo.android.nativecode;

final class NativeCodeShop {
    static void showAlertLevelUpProperty1(int value) { Recorder.note(value); }
    static void showAlertLevelUpProperty2(int value) { Recorder.note(value); }
    static void showAlertLevelUpProperty3(int value) { Recorder.note(value); }
    static void showAlertErrorLevel() { Recorder.note(); }
    static void showAlertErrorCoin() { Recorder.note(); }
}
