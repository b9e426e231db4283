#pragma once
// A picture control: draws its picture at natural size from its top-left
// corner, unstretched and clipped to the control. Without a picture it draws
// nothing.

#include <QImage>
#include <QString>
#include <QWidget>

namespace sched {

class Image : public QWidget {
  Q_OBJECT

 public:
  explicit Image(QWidget* parent);

  const QImage& Picture() const { return picture_; }
  void SetPicture(QImage picture);

  // Loads a JPEG picture from a file or a resource path (":/..."); a missing
  // or damaged file leaves the control without a picture.
  void LoadJpeg(const QString& path);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace sched
