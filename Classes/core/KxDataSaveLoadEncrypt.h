// Reads and writes one whole text file, plain or enciphered. Use it as a short-lived local: a background write copies
// all it needs. A write replaces the old file only once the new one is safely on the disk.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class XmlHandler;
}

class KxDataSaveLoadEncrypt {
public:
    // The completion runs on the worker after a background write and must see to it that
    // sDelDataSaveLoadFCloseCount is called once; without one, the write lowers the count itself.
    explicit KxDataSaveLoadEncrypt(std::function<void()> completion = {});
    virtual ~KxDataSaveLoadEncrypt() = default;

    // The path of a file in the writable folder, such as "data.jenc".
    static std::string sGetWritablePath(const char* name);

    // A relative path is read from the package. False, with the text unchanged, for a missing or empty file.
    bool LoadJson(bool decipher, const char* path);
    void WriteDone_No_Thread(bool encipher, const char* path);
    void WriteDone_Thread(bool encipher, const char* path);

    // The count of unfinished writes, for which quitting waits.
    static bool WaitSaveDone();
    static void sAddDataSaveLoadFCloseCount();
    static void sDelDataSaveLoadFCloseCount();
    static int sGetDataSaveLoadFCloseCount();

    static void Encrypt(const unsigned char* src, unsigned char* dst, unsigned length);
    static void Decrypt(const unsigned char* src, unsigned char* dst, unsigned length);

    // A small writer and reader of XML tags.
    void StartTag(const char* name);
    void AddInt(const char* name, int value);
    void AddInt64(const char* name, int64_t value);
    void EndTag();
    void wr_write(const std::string& text);
    bool InitLoad(bool decipher, const char* path, engine::XmlHandler& delegator);

    // What was read, or what is to be written.
    std::string m_strText;

private:
    std::string GetFileBytes(bool encipher) const;
    void AppendToLine(const std::string& text);

    std::string m_strLine;
    std::function<void()> m_Completion;
};
