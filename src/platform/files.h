#pragma once

#include <QByteArray>
#include <QString>

// Appends bytes to a file that must already exist; never creates one. The bytes are on the disk when
// it returns true. On any failure the file is cut back to its old length, so it keeps its old bytes.
[[nodiscard]] bool appendToExistingFile(const QString& path, const QByteArray& bytes);
