// All that libcorvalinth.so exports: the load hook, and the native methods of the classes CallJava and Game.
#include "Classes/core/AppDelegate.h"
#include "Classes/core/CallCpp.h"
#include "Classes/core/KxScene.h"
#include "Classes/core/formats/Json.h"
#include "Classes/meta/services/GpgManager.h"
#include "engine/render/Image.h"
#include "hosts/java/Inbox.h"
#include "hosts/java/OffscreenGame.h"

using engine::fromJava;

namespace {

// Made by the load hook; null again once it has been started, because it runs only once.
AppDelegate* unstartedApplication = nullptr;

// A Java Game owns its native half through this handle.
OffscreenGame* gameOf(jlong handle) {
    // The number is the pointer that nativeStart released, valid until nativeEnd deletes the
    // object.
    return reinterpret_cast<OffscreenGame*>(handle);
}

void throwIllegalState(JNIEnv& env, const std::string& reason) {
    // ThrowNew only leaves the exception pending; Java sees it once the native method returns. If
    // the class is not found, FindClass has left an exception of its own.
    if (const jclass type = env.FindClass("java/lang/IllegalStateException")) env.ThrowNew(type, reason.c_str());
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    // Only keeps the application for nativeStart, since loading the library does not yet start the
    // game.
    unstartedApplication = &AppDelegate::sLoad();
    return engine::kJniVersion;
}

// ---- CallJava: the bridge's callbacks, from any thread

JNIEXPORT void JNICALL Java_com_corvalinth_CallJava_nativeCppInt1(JNIEnv*, jclass, jint id, jint a) {
    // Posted rather than called, because this may be any Java thread while the game's code runs on
    // the engine thread. It takes effect in a later frame.
    Inbox::get().post([=] { CallCpp::CallCppInt1(id, a); });
}

JNIEXPORT void JNICALL Java_com_corvalinth_CallJava_nativeCppInt2(JNIEnv*, jclass, jint id, jint a, jint b) {
    Inbox::get().post([=] { CallCpp::CallCppInt2(id, a, b); });
}

JNIEXPORT void JNICALL Java_com_corvalinth_CallJava_nativeCppChar1(JNIEnv* env, jclass, jint id, jstring text) {
    // The text is copied here because a jstring is a local reference that ends with this method,
    // and the environment belongs to this thread.
    Inbox::get().post([id, copy = fromJava(*env, text)] { CallCpp::CallCppIntChar1(id, copy.c_str()); });
}

JNIEXPORT void JNICALL Java_com_corvalinth_CallJava_nativeCppChar2(JNIEnv* env, jclass, jint id, jstring a, jstring b) {
    // The lambda owns both copies, so the pointers are good for the length of the call and no
    // longer.
    Inbox::get().post([id, first = fromJava(*env, a), second = fromJava(*env, b)] {
        CallCpp::CallCppIntChar2(id, first.c_str(), second.c_str());
    });
}

// ---- Game: the life cycle, on the engine thread

JNIEXPORT jlong JNICALL Java_com_corvalinth_Game_nativeStart(JNIEnv* env, jclass, jstring package, jstring data,
                                                             jint width, jint height, jstring locale) {
    const OffscreenGame::Options options{
        fromJava(*env, package), fromJava(*env, data), {width, height}, fromJava(*env, locale)};
    // Converting the strings can leave a Java exception pending. Returning at once lets Java throw
    // it, before more JNI calls are made on top of it.
    if (env->ExceptionCheck()) return 0;

    // This reason stands when the application has already been taken; otherwise start is given the
    // string for its own.
    std::string error = "the game runs only once in a process";
    std::unique_ptr<OffscreenGame> game;
    // Takes the application even if the start then fails, so a second attempt in the same process
    // gets the exception.
    if (AppDelegate* application = std::exchange(unstartedApplication, nullptr)) {
        game = OffscreenGame::start(*env, *application, options, error);
    }
    if (!game) throwIllegalState(*env, error);
    // Ownership passes to Java here. After a failure the handle is 0 and the pending exception is
    // what the caller sees.
    return reinterpret_cast<jlong>(game.release());
}

JNIEXPORT void JNICALL Java_com_corvalinth_Game_nativeEnd(JNIEnv*, jclass, jlong game) {
    delete gameOf(game);
}

JNIEXPORT jboolean JNICALL Java_com_corvalinth_Game_nativeFrame(JNIEnv*, jclass, jlong game, jfloat seconds) {
    gameOf(game)->frame(seconds);
    // Asked after the step, so the very frame that ends the game already returns false.
    return !gameOf(game)->runtime().hasEnded();
}

JNIEXPORT void JNICALL Java_com_corvalinth_Game_nativeSetForeground(JNIEnv*, jclass, jlong game, jboolean foreground) {
    engine::Runtime& runtime = gameOf(game)->runtime();
    if (foreground) {
        runtime.enterForeground();
    } else {
        runtime.enterBackground();
    }
}

JNIEXPORT void JNICALL Java_com_corvalinth_Game_nativeTap(JNIEnv*, jclass, jlong game, jfloat x, jfloat y) {
    gameOf(game)->tap({x, y});
}

JNIEXPORT jboolean JNICALL Java_com_corvalinth_Game_nativeSaveScreen(JNIEnv* env, jclass, jlong game, jstring file) {
    // The scene is drawn afresh for the picture, so no frame has to be stepped first.
    return engine::savePng(gameOf(game)->screen(), fromJava(*env, file));
}

JNIEXPORT jint JNICALL Java_com_corvalinth_Game_nativeScene(JNIEnv*, jclass) {
    // Takes no handle, because the scene is a static; before there is one the answer is
    // SCENE_NONE.
    return KxScene::s_pNowScene ? KxScene::s_pNowScene->m_iSceneType : SCENE_NONE;
}

JNIEXPORT jstring JNICALL Java_com_corvalinth_Game_nativeCloudCopy(JNIEnv* env, jclass) {
    // Java gets null, not an empty string, while there is no copy.
    return GpgManager::s_pJsonData ? engine::toJava(*env, GpgManager::s_pJsonData->dump()) : nullptr;
}

}  // extern "C"
