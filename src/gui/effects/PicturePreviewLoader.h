#pragma once
#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

namespace quillon {

// What the preview of one file found.
struct PicturePreview {
    enum class State { Unreadable, Undecodable, Decoded };
    QString path;
    State state = State::Unreadable;
    QSize size;      // of the picture, in pixels
    QImage picture;  // the picture, made smaller when it is larger than the loader's limit
};

// Decodes picture files for a preview away from the user interface thread, one at a
// time: a request made while another runs replaces any waiting one, so fast browsing
// never queues up work. Results arrive through `loaded`, in order, only for the latest
// request.
class CPicturePreviewLoader : public QObject {
    Q_OBJECT
public:
    // Previews larger than `limit` are scaled down to fit it.
    explicit CPicturePreviewLoader(QSize limit, QObject* parent = nullptr);
    ~CPicturePreviewLoader() override;

    void Request(const QString& path);
    // Drops the waiting request and the result of the running one.
    void Cancel();
    bool IsBusy() const { return m_running; }

    // Reads and decodes one file (the work of one request).
    static PicturePreview Load(const QString& path, QSize limit);

Q_SIGNALS:
    void loaded(const quillon::PicturePreview& preview);

private:
    void Start(const QString& path);
    void Finished();

    QSize m_limit;
    QFutureWatcher<PicturePreview> m_watcher;
    bool m_running = false;
    QString m_wanted;  // the latest request; empty after Cancel
};

}  // namespace quillon
