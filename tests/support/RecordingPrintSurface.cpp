/*
 * Turns each print surface call into a PrintCall appended through add, which stamps it with the
 * current page number. newPage records itself on the page it ends and then advances the count, so
 * every later call carries the next number. RecordedJob's queries read that list back.
 */
#include "support/RecordingPrintSurface.h"

#include <gtest/gtest.h>

namespace melvarin::testing {

std::vector<PrintCall> RecordedJob::of(PrintCall::Kind kind) const {
    std::vector<PrintCall> found;
    for (const PrintCall& c : calls)
        if (c.kind == kind) found.push_back(c);
    return found;
}

int RecordedJob::pages() const {
    // The last call's page is the count. For example, one newPage and then endJob stamps EndJob
    // with page 2, giving 2; an empty job gives 0.
    return calls.empty() ? 0 : calls.back().page;
}

PrintCall RecordedJob::textCall(const QString& text) const {
    for (const PrintCall& c : calls)
        if (c.kind == PrintCall::Text && c.text == text) return c;
    ADD_FAILURE() << "nothing printed reads: " << text.toStdString();
    // After flagging the failure, a placeholder at (-1, -1) is returned so the test can carry on.
    return PrintCall(PrintCall::Text, -1, -1);
}

void RecordingPrintSurface::add(PrintCall call) {
    call.page = page_;
    job_.calls.push_back(std::move(call));
}

void RecordingPrintSurface::setFontName(const QString& family) {
    add(PrintCall(PrintCall::FontName, 0, 0, 0, 0, family));
}

void RecordingPrintSurface::setFontSize(double points) {
    PrintCall c(PrintCall::FontSize);
    c.size = points;
    add(c);
}

void RecordingPrintSurface::text(int x, int y, const QString& text) {
    add(PrintCall(PrintCall::Text, x, y, 0, 0, text));
}

void RecordingPrintSurface::leftToRightText(int x, int y, const QString& text) {
    PrintCall c(PrintCall::Text, x, y, 0, 0, text);
    c.leftToRight = true;
    add(c);
}

void RecordingPrintSurface::line(int x1, int y1, int x2, int y2) {
    add(PrintCall(PrintCall::Line, x1, y1, x2, y2));
}

void RecordingPrintSurface::newPage() {
    add(PrintCall(PrintCall::NewPage));
    ++page_;
}

bool RecordingPrintSurface::endJob() {
    // EndJob is recorded whether or not ending succeeds; the job's ended flag mirrors the scripted
    // outcome.
    add(PrintCall(PrintCall::EndJob));
    job_.ended = endSucceeds_;
    return endSucceeds_;
}

}  // namespace melvarin::testing
