// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Label products from gLabels' template database (Debian's glabels-data),
// read when it is installed. Only rectangular labels are offered.

#include "label_template.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvikods {

inline constexpr char GLABELS_TEMPLATE_FOLDER[] = "/usr/share/libglabels-3.0/templates";

// The files are outside input: each is capped, and one that is too large,
// not a regular file, not well-formed or declaring entities is passed over.
inline constexpr qint64 MAX_TEMPLATE_FILE_BYTES = 16 * 1024 * 1024;
inline constexpr int MAX_TEMPLATE_FILES = 1000;
inline constexpr int MAX_LABELS_PER_SHEET = 10000;

// Every rectangular product in the folder's *.xml files, equivalents
// included, sorted by name; empty when the folder is missing. Paper names
// come from the folder's paper-sizes.xml (A4 and US-Letter are known even
// without it). It reads some megabytes of files: not on the GUI thread.
std::vector<LabelTemplate> readLabelProducts(const QString& folder = QString::fromLatin1(GLABELS_TEMPLATE_FOLDER));

// The products in one template file's text, with `papers` naming the sizes.
// Equivalents are resolved against the products of this text and `known`.
std::vector<LabelTemplate> parseLabelTemplates(const QByteArray& xml, const std::vector<PaperSize>& papers,
                                               const std::vector<LabelTemplate>& known = {});

// The paper sizes in a paper-sizes.xml text.
std::vector<PaperSize> parsePaperSizes(const QByteArray& xml);

// The product named as labelListingLine prints it ("Avery L7160"), ignoring ASCII case.
std::optional<LabelTemplate> findLabelProduct(const std::vector<LabelTemplate>& products, std::string_view name);

// One line for --list-labels, tab-separated: name, description, paper,
// "nx×ny" and the label size, such as
// "Avery L7160\tAddress labels\tA4\t3×7\t63,5×38,1 mm".
std::string labelListingLine(const LabelTemplate& product);

} // namespace kvikods
