/*
 * Moves text between m_strText and a file, with or without the cipher, and can build that text
 * from XML tags. Each write raises a shared count before it starts and has it lowered once it has
 * ended, so quitting can tell whether files are still being written. Background writes work on
 * their own copy of path and bytes and never touch the object.
 */
#include "Classes/core/KxDataSaveLoadEncrypt.h"

#include <mutex>
#include <system_error>
#include <thread>

#include "Classes/core/CipherBuffers.h"
#include "Classes/core/SafeFile.h"
#include "engine/Engine.h"

namespace {

constexpr size_t kMaxTagLineLength = 259;

// Guards the count, which the calling thread raises and a worker may lower.
std::mutex gCloseCountMutex;
int giDataSaveLoadFCloseCount = 0;

}  // namespace

KxDataSaveLoadEncrypt::KxDataSaveLoadEncrypt(std::function<void()> completion) : m_Completion(std::move(completion)) {}

std::string KxDataSaveLoadEncrypt::sGetWritablePath(const char* name) {
    return engine::files().writablePath() + name;
}

bool KxDataSaveLoadEncrypt::LoadJson(bool decipher, const char* path) {
    const std::optional<std::string> file = engine::files().read(path);
    if (!file || file->empty()) return false;
    const std::string plain = decipher ? kJsonCipher.Decipher(*file) : *file;
    // The text ends at the first zero byte; without one, find gives npos and everything is kept.
    m_strText = plain.substr(0, plain.find('\0'));
    return true;
}

// Cuts at the first zero byte just as LoadJson does, so what is written matches what can be read
// back.
std::string KxDataSaveLoadEncrypt::GetFileBytes(bool encipher) const {
    std::string text = m_strText.substr(0, m_strText.find('\0'));
    if (!encipher) return text;
    if (text.empty()) engine::log("[ERROR] Encrypt length : %d", 0);
    return kJsonCipher.Encipher(text);
}

void KxDataSaveLoadEncrypt::WriteDone_No_Thread(bool encipher, const char* path) {
    sAddDataSaveLoadFCloseCount();
    ReplaceFile(path, GetFileBytes(encipher));
    sDelDataSaveLoadFCloseCount();
}

// The count goes up here, not on the worker, so that a check right after this call already sees
// the write. With a completion set, the count drops only when that completion sees to it.
void KxDataSaveLoadEncrypt::WriteDone_Thread(bool encipher, const char* path) {
    sAddDataSaveLoadFCloseCount();
    std::function<void()> done = m_Completion ? m_Completion : sDelDataSaveLoadFCloseCount;
    // The bytes are prepared before the thread starts, so the object may change or go away at
    // once.
    auto write = [path = std::string(path), bytes = GetFileBytes(encipher), done = std::move(done)] {
        ReplaceFile(path, bytes);
        done();
    };
    try {
        // The thread gets a copy of the closure, which leaves the original usable if starting the
        // thread fails.
        std::thread(write).detach();
    } catch (const std::system_error& error) {
        // Out of threads: the write still has to happen, so it blocks this thread instead.
        engine::log("[ERROR] No thread for writing %s: %s", path, error.what());
        write();
    }
}

// Does not block: it tells whether all writes are done now, so the caller has to ask again.
bool KxDataSaveLoadEncrypt::WaitSaveDone() {
    return sGetDataSaveLoadFCloseCount() == 0;
}

void KxDataSaveLoadEncrypt::sAddDataSaveLoadFCloseCount() {
    const std::lock_guard lock(gCloseCountMutex);
    ++giDataSaveLoadFCloseCount;
}

// Must match each raise exactly once; a missing call would keep WaitSaveDone false for good.
void KxDataSaveLoadEncrypt::sDelDataSaveLoadFCloseCount() {
    const std::lock_guard lock(gCloseCountMutex);
    --giDataSaveLoadFCloseCount;
}

int KxDataSaveLoadEncrypt::sGetDataSaveLoadFCloseCount() {
    const std::lock_guard lock(gCloseCountMutex);
    return giDataSaveLoadFCloseCount;
}

void KxDataSaveLoadEncrypt::Encrypt(const unsigned char* src, unsigned char* dst, unsigned length) {
    EncipherBuffer(kJsonCipher, src, dst, length);
}

void KxDataSaveLoadEncrypt::Decrypt(const unsigned char* src, unsigned char* dst, unsigned length) {
    DecipherBuffer(kJsonCipher, src, dst, length);
}

// Begins a new line and drops an unfinished one. StartTag("user"), AddInt("level", 5) and EndTag
// together add one self-closing tag to m_strText, which changes only at EndTag.
void KxDataSaveLoadEncrypt::StartTag(const char* name) {
    m_strLine.clear();
    AppendToLine(engine::format("<%s", name));
}

void KxDataSaveLoadEncrypt::AddInt(const char* name, int value) {
    AddInt64(name, value);
}

void KxDataSaveLoadEncrypt::AddInt64(const char* name, int64_t value) {
    AppendToLine(engine::format(" %s=\"%s\"", name, std::to_string(value).c_str()));
}

void KxDataSaveLoadEncrypt::EndTag() {
    AppendToLine("/>\r\n");
    wr_write(m_strLine);
}

void KxDataSaveLoadEncrypt::AppendToLine(const std::string& text) {
    // Text beyond the limit is cut: a line of 255 characters takes 4 more. The line never exceeds
    // the limit, so the subtraction cannot wrap around.
    m_strLine.append(text, 0, kMaxTagLineLength - m_strLine.size());
}

void KxDataSaveLoadEncrypt::wr_write(const std::string& text) {
    m_strText += text;
}

// True means that the file was read, not that its XML was well formed. The text also stays in
// m_strText.
bool KxDataSaveLoadEncrypt::InitLoad(bool decipher, const char* path, engine::XmlHandler& delegator) {
    if (!LoadJson(decipher, path)) return false;
    engine::parseXml(m_strText, delegator);
    return true;
}
