#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::testing {

// A paint device that keeps the text runs drawn on it, where they land.
class TextRecordingDevice : public QPaintDevice {
 public:
  struct Run {
    QPointF at;
    QString text;
  };

  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<Run>& runs() const { return engine_.runs; }

  // The runs line by line, top to bottom: those on one baseline from left to
  // right, joined by "|".
  QStringList lines() const {
    std::vector<Run> sorted = engine_.runs;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Run& a, const Run& b) {
      if (std::abs(a.at.y() - b.at.y()) > 0.5) return a.at.y() < b.at.y();
      return a.at.x() < b.at.x();
    });
    QStringList out;
    double y = -1e9;
    for (const Run& r : sorted) {
      if (std::abs(r.at.y() - y) > 0.5 || out.isEmpty())
        out << r.text;
      else
        out.back() += u'|' + r.text;
      y = r.at.y();
    }
    return out;
  }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
      case PdmHeight: return 4000;
      case PdmWidthMM:
      case PdmHeightMM: return 1058;
      case PdmNumColors: return 0x7fffffff;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
      if (state.state() & QPaintEngine::DirtyTransform) transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
      if (!item.text().trimmed().isEmpty()) runs.push_back({transform.map(p), item.text()});
    }
    Type type() const override { return QPaintEngine::User; }

    QTransform transform;
    std::vector<Run> runs;
  };
  mutable Engine engine_;
};

// The lines of text the widget shows, as TextRecordingDevice::lines gives them.
inline QStringList drawnLines(QWidget& widget) {
  TextRecordingDevice device;
  widget.render(&device);
  return device.lines();
}

}  // namespace platform::testing
