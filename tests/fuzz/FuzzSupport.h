#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the fuzz targets share: a quiet process (the product logs a line for
// most refusals, which at fuzzing speed would flood the run's output), a
// scratch folder of the run's own, and a reader that cuts an input into the
// numbers and texts a target feeds on.
namespace fuzzing {

// Standard output to /dev/null, the engine's log off.
void quiet();

// A broken property is a finding: named on standard error, then abort().
void require(bool ok, const char* what);

// A fresh folder (ending with "/") under $TMPDIR, /dev/shm when it is there,
// removed with everything in it when the process ends normally.
std::string scratchFolder(const char* name);
// Writes the bytes to the file, plainly (no sync: the fuzzers write a file
// for every input).
void writeFile(const std::string& path, const std::string& bytes);
// Removes everything inside the folder, keeping the folder.
void emptyFolder(const std::string& folder);

// Reads an input from the front; past its end every number reads 0 and every
// text is empty.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_pos >= m_size; }
    uint8_t byte() { return empty() ? 0 : m_data[m_pos++]; }
    uint16_t u16() {
        uint16_t low = byte();
        return static_cast<uint16_t>(low | byte() << 8);
    }
    // A text of the length the next two bytes give, cut at the end.
    std::string chunk() { return take(u16()); }
    std::string take(size_t n) {
        if (n > m_size - m_pos) n = m_size - m_pos;
        std::string s(reinterpret_cast<const char*>(m_data + m_pos), n);
        m_pos += n;
        return s;
    }
    std::string rest() { return take(m_size - m_pos); }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

}  // namespace fuzzing
