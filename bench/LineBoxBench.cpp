// A one-line box at rest and under a key, holding a short title or a megabyte: a paint of the
// unchanged box (what the caret's blink and every repaint cost), and a key typed at its end.
#include "platform/vcl/LineBox.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <climits>

namespace {

QString TextOf(int characters) { return QString::fromUtf8("Rodinný dům č. p. 12 v Jihlavě ").repeated(characters / 31 + 1).left(characters); }

// A shown box holding that many characters, its caret at the end.
struct Box {
  explicit Box(int characters) {
    box.setMaxLength(INT_MAX);
    box.setFrame(false);
    box.resize(300, 22);
    box.setText(TextOf(characters));
    box.show();
    box.setFocus();
    QApplication::processEvents();
  }
  TLineBox box;
  QImage image{300, 22, QImage::Format_ARGB32_Premultiplied};
};

// A paint of the box while nothing changes.
void BM_LineBoxPaintAtRest(benchmark::State& state) {
  Box f(int(state.range(0)));
  f.box.render(&f.image);
  for (auto _ : state) f.box.render(&f.image);
  state.counters["whole text paints"] = f.box.WholeTextPaints();
}
BENCHMARK(BM_LineBoxPaintAtRest)->Arg(30)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// A key typed at the end and the box painted.
void BM_LineBoxKey(benchmark::State& state) {
  Box f(int(state.range(0)));
  for (auto _ : state) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&f.box, &key);
    f.box.render(&f.image);
  }
}
BENCHMARK(BM_LineBoxKey)->Arg(30)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
