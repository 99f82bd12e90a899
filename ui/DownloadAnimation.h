#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// The looping picture of the File Download dialog, drawn rather than played: a sheet of paper
// travels from a globe to a folder, again and again, while a transfer runs.
class DownloadAnimation : public QWidget {
    Q_OBJECT
public:
    explicit DownloadAnimation(QWidget* parent = nullptr);

    void play();
    void stop();
    bool isPlaying() const { return m_timer.isActive(); }
    QSize sizeHint() const override { return QSize(300, 56); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
};
