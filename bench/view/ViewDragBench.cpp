// Dragging a 12-megapixel photo in the design window at 100 % and 300 %: the time of one
// frame, from the mouse move to the repainted window, on Qt's offscreen platform. And a design
// of very many elements: opened to its painted window, then a click on it with its repaint.
#include <benchmark/benchmark.h>

#include <cstring>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "SampleCards.h"
#include "app/SettingsStore.h"
#include "document/DesignFile.h"
#include "document/QuillonDoc.h"
#include "gui/ChildFrame.h"
#include "gui/MainFrame.h"
#include "gui/QuillonApp.h"
#include "gui/QuillonView.h"

using namespace quillon;

namespace {

struct Session {
    QTemporaryDir folders;
    std::unique_ptr<CSettingsStore> store;
    std::unique_ptr<CQuillonApp> app;
    CChildFrame* design = nullptr;
};

std::unique_ptr<Session> g_session;  // ended in main, while the application still lives

// The program with the photo card open, its start-up dialogs switched off, in its own
// settings and data folders.
Session& TheSession() {
    if (g_session) return *g_session;
    g_session = std::make_unique<Session>();
    Session& s = *g_session;
    qputenv("XDG_CONFIG_HOME", s.folders.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", s.folders.filePath("data").toUtf8());
    s.store = std::make_unique<CSettingsStore>();
    s.store->WriteInt("HideProfileDlg", 1);
    s.store->WriteInt("ShowTip", 0);
    CQuillonDoc doc;
    samples::BuildLargePhotoCard(doc);
    const QString path = s.folders.filePath("photo.qcd");
    if (!SaveDesignFile(path, doc).ok) std::abort();
    s.app = std::make_unique<CQuillonApp>(*s.store);
    if (!s.app->Start(path)) std::abort();
    s.app->MainFrame().resize(1280, 900);
    s.design = s.app->MainFrame().ActiveDesignWindow();
    QApplication::processEvents();
    return s;
}

void Send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void BM_DragPhoto(benchmark::State& state) {
    Session& s = TheSession();
    CQuillonView& view = s.design->View();
    view.SetZoom(float(state.range(0)) / 100.0f);
    QApplication::processEvents();
    QWidget* viewport = view.viewport();
    // Grab the photo near its top-left corner, which is in the window at every zoom.
    const QPoint grab = view.LogicalToWindow(QPoint(CQuillonDoc::kCardOrigin + 40, CQuillonDoc::kCardOrigin + 40));
    // A click selects the photo; pressing on it again starts the move.
    Send(viewport, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    Send(viewport, QEvent::MouseButtonRelease, grab, Qt::NoButton);
    Send(viewport, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        ++step;
        const QPoint at = grab + QPoint(step % 40, (step / 2) % 30);
        Send(viewport, QEvent::MouseMove, at, Qt::LeftButton);
        QApplication::sendPostedEvents();  // the repaint the move asked for
    }
    Send(viewport, QEvent::MouseButtonRelease, grab, Qt::NoButton);
    QApplication::processEvents();
    state.SetLabel("per frame");
}
BENCHMARK(BM_DragPhoto)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCrowdedDesign(benchmark::State& state) {
    Session& s = TheSession();
    const QString path = s.folders.filePath(QStringLiteral("crowded-%1.qcd").arg(state.range(0)));
    if (!QFile::exists(path)) {
        CQuillonDoc doc;
        samples::BuildCrowdedCard(doc, static_cast<int>(state.range(0)));
        if (!SaveDesignFile(path, doc).ok) std::abort();
    }
    double clickSeconds = 0;
    for (auto _ : state) {
        CChildFrame* design = s.app->OpenDesign(path);
        if (!design) std::abort();
        QWidget* viewport = design->View().viewport();
        viewport->grab();  // the first painted picture of the card
        QApplication::processEvents();
        state.PauseTiming();
        QElapsedTimer clock;
        clock.start();
        const QPoint at = design->View().LogicalToWindow(QPoint(CQuillonDoc::kCardOrigin + 100, CQuillonDoc::kCardOrigin + 60));
        Send(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
        Send(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton);
        QApplication::processEvents();
        viewport->grab();
        clickSeconds += clock.nsecsElapsed() / 1e9;
        if (auto* window = qobject_cast<QMdiSubWindow*>(design->parentWidget())) window->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["click_s"] = benchmark::Counter(clickSeconds, benchmark::Counter::kAvgIterations);
    state.SetLabel("open to painted window");
}
BENCHMARK(BM_OpenCrowdedDesign)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // `--save-crowded-design=PATH` writes the card of 100,000 elements instead, for opening it
    // in the program (bench/startup/startup-bench.sh times that).
    constexpr const char* kSave = "--save-crowded-design=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kSave, std::strlen(kSave)) != 0) continue;
        CQuillonDoc doc;
        samples::BuildCrowdedCard(doc, 100000);
        return SaveDesignFile(QString::fromLocal8Bit(argv[i] + std::strlen(kSave)), doc).ok ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_session) {
        g_session->app->MainFrame().close();
        g_session.reset();
    }
    return 0;
}
