#pragma once
#include <QString>

namespace vesk {

// Writes the bundled manual of `helpFolder` as one PDF file, its pages in
// contents order, each starting on a new sheet. False when the folder holds
// no manual or the file cannot be written.
bool writeManualPdf(const QString& helpFolder, const QString& pdfPath);

}  // namespace vesk
