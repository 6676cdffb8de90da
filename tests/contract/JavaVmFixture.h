#pragma once

// Starts one real JVM per test process (the JDK's libjvm) with -Xcheck:jni on a given class
// path, loads the game's library into it with System.load (which runs JNI_OnLoad, as a host does)
// and collects everything the JVM prints, so a test can insist on no JNI warnings.

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "PrivacyConsent.h"

// The process's one JVM.
class JavaVmHost {
public:
    static JavaVmHost& shared() {
        static JavaVmHost* host = new JavaVmHost();
        return *host;
    }

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    bool libraryLoaded = false;

    // Everything the JVM printed since the last call.
    static std::string takeOutput() {
        std::string output;
        output.swap(printed());
        return output;
    }

private:
    JavaVmHost() {
        std::string classPath = std::string("-Djava.class.path=") + VELORA_JAVA_CLASS_PATH;
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("-Xrs"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&collect)},
        };
        JavaVMInitArgs init{};
        init.version = JNI_VERSION_1_8;
        init.nOptions = sizeof options / sizeof options[0];
        init.options = options;
        init.ignoreUnrecognized = JNI_FALSE;
        void* created = nullptr;
        if (JNI_CreateJavaVM(&vm, &created, &init) != JNI_OK) {
            vm = nullptr;
            return;
        }
        env = static_cast<JNIEnv*>(created);
        libraryLoaded = loadLibrary();
    }

    // Loading runs the library's JNI_OnLoad, as on a device. The host activity loads it so
    // that the host's native methods bind to it; a bare host leaves that to System.load.
    bool loadLibrary() {
        jclass loader = env->FindClass("org/petal/lib/PetalActivity");
        jmethodID load = loader != nullptr ? env->GetStaticMethodID(loader, "loadLibrary",
                                                                    "(Ljava/lang/String;)V")
                                           : nullptr;
        if (load == nullptr) {
            env->ExceptionClear();
            env->DeleteLocalRef(loader);
            loader = env->FindClass("java/lang/System");
            load = env->GetStaticMethodID(loader, "load", "(Ljava/lang/String;)V");
        }
        jstring path = env->NewStringUTF(VELORA_LIBRARY_PATH);
        env->CallStaticVoidMethod(loader, load, path);
        const bool failed = env->ExceptionCheck();
        if (failed) {
            env->ExceptionDescribe();
        }
        env->DeleteLocalRef(path);
        env->DeleteLocalRef(loader);
        return !failed;
    }

    static std::string& printed() {
        static std::string text;
        return text;
    }

    static jint JNICALL collect(FILE*, const char* format, va_list args) {
        char line[4096];
        const int written = std::vsnprintf(line, sizeof line, format, args);
        printed() += line;
        return written;
    }
};

// A test on the shared JVM: fails when a Java exception is left pending or the JVM printed
// anything (JNI warnings) during the test.
class JavaVmTest : public ::testing::Test {
public:
    static JNIEnv* env() { return JavaVmHost::shared().env; }

    static jclass findClass(const char* path) {
        jclass cls = env()->FindClass(path);
        EXPECT_NE(cls, nullptr) << path;
        return cls;
    }

    // The elements of a String[] as UTF-16 (read without the library's own conversion),
    // deleting the array.
    static std::vector<std::u16string> utf16Strings(jobjectArray array) {
        std::vector<std::u16string> out;
        const jsize length = array != nullptr ? env()->GetArrayLength(array) : 0;
        for (jsize i = 0; i < length; ++i) {
            auto string = static_cast<jstring>(env()->GetObjectArrayElement(array, i));
            const jsize size = env()->GetStringLength(string);
            std::u16string text(static_cast<size_t>(size), u'\0');
            env()->GetStringRegion(string, 0, size, reinterpret_cast<jchar*>(text.data()));
            out.push_back(text);
            env()->DeleteLocalRef(string);
        }
        env()->DeleteLocalRef(array);
        return out;
    }

protected:
    void SetUp() override {
        ASSERT_NE(JavaVmHost::shared().vm, nullptr) << "the JVM did not start";
        ASSERT_TRUE(JavaVmHost::shared().libraryLoaded) << JavaVmHost::takeOutput();
        JavaVmHost::takeOutput();
        // The described flow: nothing waits for the privacy notice.
        PrivacyConsent::setWaitsForNotice(false);
    }
    void TearDown() override {
        EXPECT_FALSE(env()->ExceptionCheck()) << "a Java exception was left pending";
        env()->ExceptionClear();
        EXPECT_EQ(JavaVmHost::takeOutput(), "") << "the JVM printed warnings";
    }
};
