/*
 * Turns a host call into a JNI static call: it checks the arguments against the signature, gets
 * this thread's environment, finds the class and method, converts the arguments and calls. Two
 * scope objects undo what the call acquired; the references are declared after the thread, so they
 * are deleted before it is detached. An empty result means that no Java method ran, while false
 * can also come from a void method or a thrown exception.
 */
#include "platform/jni/JniHost.h"

#include <vector>

#include "engine/core/Log.h"
#include "platform/jni/JavaText.h"

namespace phone {
namespace {

// The JNI environment of the calling thread, attached to the VM for as long as this lives when
// it was not already.
class ThreadEnvironment {
public:
    // Only a thread attached here is detached by the destructor; one the VM already knew keeps its
    // attachment. When no environment can be had, get() returns null.
    explicit ThreadEnvironment(JavaVM* vm) : vm_(vm) {
        void* env = nullptr;
        const jint state = vm->GetEnv(&env, JNI_VERSION_1_4);
        if (state == JNI_EDETACHED) {
            attached_ = vm->AttachCurrentThread(&env, nullptr) == JNI_OK;
            if (!attached_) env = nullptr;
        } else if (state != JNI_OK) {
            env = nullptr;
        }
        env_ = static_cast<JNIEnv*>(env);
    }
    ~ThreadEnvironment() {
        if (attached_) vm_->DetachCurrentThread();
    }
    ThreadEnvironment(const ThreadEnvironment&) = delete;
    ThreadEnvironment& operator=(const ThreadEnvironment&) = delete;

    JNIEnv* get() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// Local references made for one call, released when it is over.
class LocalReferences {
public:
    explicit LocalReferences(JNIEnv* env) : env_(env) {}
    ~LocalReferences() {
        // The VM frees local references by itself only when native code returns to Java or the
        // thread detaches, so many calls from one frame would pile them up.
        for (jobject reference : references_) env_->DeleteLocalRef(reference);
    }
    LocalReferences(const LocalReferences&) = delete;
    LocalReferences& operator=(const LocalReferences&) = delete;

    // Null passes through unrecorded, so a JNI call can be wrapped directly and its result tested
    // afterwards.
    template <typename Reference>
    Reference keep(Reference reference) {
        if (reference) references_.push_back(reference);
        return reference;
    }

private:
    JNIEnv* env_;
    std::vector<jobject> references_;
};

// True, with the exception cleared, when one was pending.
bool clearedException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::string described(const bridge::HostMethod& method) {
    return std::string(method.classPath) + "." + std::string(method.name) + std::string(method.signature);
}

// The Java value of one argument; nothing, with no exception pending, when the VM could not make it.
std::optional<jvalue> javaValue(JNIEnv* env, LocalReferences& references,
                                const bridge::HostArgument& argument) {
    jvalue value{};
    if (const auto* number = std::get_if<std::int32_t>(&argument)) {
        value.i = *number;
        return value;
    }
    if (const auto* text = std::get_if<std::string>(&argument)) {
        const std::u16string utf16 = javaTextFromUtf8(*text);
        static_assert(sizeof(char16_t) == sizeof(jchar));
        value.l = references.keep(
            env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size())));
    } else {
        const auto& numbers = std::get<std::span<const std::int32_t>>(argument);
        const auto length = static_cast<jsize>(numbers.size());
        // The VM returns null when it cannot allocate the array; the copy is then skipped and the
        // check at the end reports the failure.
        jintArray array = references.keep(env->NewIntArray(length));
        if (array) {
            static_assert(sizeof(std::int32_t) == sizeof(jint));
            env->SetIntArrayRegion(array, 0, length, reinterpret_cast<const jint*>(numbers.data()));
        }
        value.l = array;
    }
    // The exception test comes first on purpose: with the operands swapped, a null value would end
    // the expression early and leave the exception pending.
    if (clearedException(env) || !value.l) return std::nullopt;
    return value;
}

}  // namespace

// Tries the path as written, then its canonical form. A failed FindClass leaves an exception
// pending, which has to be cleared before the second lookup or the return.
jclass JniHost::findClass(JNIEnv* env, std::string_view classPath) {
    const std::string written(classPath);
    if (jclass found = env->FindClass(written.c_str())) return found;
    env->ExceptionClear();
    const std::string canonical = bridge::canonicalClassPath(classPath);
    if (canonical == written) return nullptr;
    jclass found = env->FindClass(canonical.c_str());
    if (!found) {
        env->ExceptionClear();
        return nullptr;
    }
    // insert() reports true only for a path not yet in the set, which keeps a call repeated every
    // frame from filling the log.
    if (normalisedPaths_.insert(written).second) {
        engine::logInfo("host class %s is not found as written: looked up as %s", written.c_str(),
                        canonical.c_str());
    }
    return found;
}

std::optional<bool> JniHost::callStatic(const bridge::HostMethod& method,
                                        std::span<const bridge::HostArgument> arguments) {
    // A jvalue is a union that does not record its type, so the VM reads each one by the signature
    // alone: an int in a string's place would be taken for an object reference.
    const std::optional<bridge::HostSignature> signature = bridge::parseHostSignature(method.signature);
    if (!signature || !signature->fits(arguments)) {
        engine::logError("host method %s: the arguments do not fit the signature: skipped",
                         described(method).c_str());
        return std::nullopt;
    }
    const ThreadEnvironment thread(vm_);
    JNIEnv* env = thread.get();
    if (!env) {
        engine::logError("host method %s: no Java environment on this thread", described(method).c_str());
        return std::nullopt;
    }
    LocalReferences references(env);
    jclass hostClass = references.keep(findClass(env, method.classPath));
    if (!hostClass) return std::nullopt;
    const std::string name(method.name), signatureText(method.signature);
    jmethodID methodId = env->GetStaticMethodID(hostClass, name.c_str(), signatureText.c_str());
    if (!methodId) {
        env->ExceptionClear();
        return std::nullopt;
    }
    std::vector<jvalue> values;
    for (const bridge::HostArgument& argument : arguments) {
        const std::optional<jvalue> value = javaValue(env, references, argument);
        if (!value) {
            engine::logError("host method %s: the VM cannot hold its arguments: skipped",
                             described(method).c_str());
            return std::nullopt;
        }
        // The values hold bare references; the references object keeps them valid until the call
        // below is over.
        values.push_back(*value);
    }
    bool answer = false;
    // Z is JNI's letter for boolean. Any other result goes through the void call and leaves the
    // answer false.
    if (signature->result == 'Z') {
        answer = env->CallStaticBooleanMethodA(hostClass, methodId, values.data()) == JNI_TRUE;
    } else {
        env->CallStaticVoidMethodA(hostClass, methodId, values.data());
    }
    // Left pending, the exception would surface in the Java code that called into the library. The
    // answer is false and not empty because the method was found and entered.
    if (clearedException(env)) {
        engine::logError("host method %s threw an exception: ignored", described(method).c_str());
        return false;
    }
    return answer;
}

}  // namespace phone
