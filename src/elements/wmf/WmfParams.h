#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

#include <cstdint>

namespace quillon::wmf {

// Little-endian reader over the parameters of one record. Reading past the
// end yields zeros and clears ok(), so a short record can be rejected after
// its fields were read.
class WmfParams {
public:
    explicit WmfParams(QByteArrayView bytes) : m_bytes(bytes) {}

    qsizetype Remaining() const { return m_bytes.size() - m_pos; }
    bool ok() const { return m_ok; }

    uint8_t U8() { return Take(1) ? uint8_t(m_bytes[m_pos - 1]) : 0; }
    uint16_t U16() { return Take(2) ? qFromLittleEndian<uint16_t>(m_bytes.data() + m_pos - 2) : 0; }
    int16_t S16() { return int16_t(U16()); }
    uint32_t U32() { return Take(4) ? qFromLittleEndian<uint32_t>(m_bytes.data() + m_pos - 4) : 0; }

    // The next n bytes, or an empty view (and !ok()) when fewer remain.
    QByteArrayView Bytes(qsizetype n) {
        if (n < 0 || !Take(n))
            return {};
        return m_bytes.sliced(m_pos - n, n);
    }
    QByteArrayView Rest() const { return m_bytes.sliced(m_pos); }
    void Skip(qsizetype n) { Take(n); }

private:
    bool Take(qsizetype n) {
        if (n > Remaining()) {
            m_ok = false;
            m_pos = m_bytes.size();
            return false;
        }
        m_pos += n;
        return true;
    }

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

}  // namespace quillon::wmf
