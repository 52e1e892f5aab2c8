/*
 * Gives the shell tests file reading and writing and a way to answer modal windows. The test arms
 * the answer first, then makes the call that opens the window and blocks.
 */
#pragma once
// Small helpers of the frame's tests.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "platform/files/Files.h"

namespace shelltest {

inline const char* kNoHelper =
    "Impossibile trovare Lumidor!\r\nNon sono possibili gli aggiornamenti automatici!\r\nContattare l'assistenza tecnica";
inline const char* kNamePrompt =
    "Stai utilizzando un terminale per la prima volta\rDammi un nome per identificarlo (max 16 car.)";

inline QString readAll(const QString& path) {
  QFile f(path);
  // A marker instead of an empty string, so a comparison can tell an absent file from an empty
  // one.
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return QString::fromUtf8(f.readAll());
}

inline void writeText(const QString& path, const QByteArray& content) {
  QFile f(path);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(content);
}

// When the modal window `name` shows, runs `action` on it.
template <class Fn>
void whenModal(const QString& name, Fn action) {
  // Polls every 10 ms from the event loop, the modal window's own included.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, name, action] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w->objectName() != name) return;
    // Stopped before the action, which may itself open a modal window whose loop would fire this
    // timer again.
    timer->stop();
    timer->deleteLater();
    action(w);
  });
  timer->start();
}

}  // namespace shelltest
