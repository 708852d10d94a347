// PLACEHOLDER until the cube text lands.
#include "text/CubeText.h"

#include "app/SingleInstance.h"

void CubeText::DrawString(int, int, const char*, Color, int, int) {}
int CubeText::MeasureString(const char*, int size, int) {
    return 8 * (size / 8 > 0 ? size / 8 : 1);
}
int CubeText::CenterX(int left, int right, const char* text, int size, int spacing) {
    return left + (right - left) / 2 - MeasureString(text, size, spacing) / 2;
}
void CubeText::DrawCubeFrame(int, int, int, int, Color, int, bool) {}

void CreateCubeText() { SingleInstance<CubeText>::Create(); }
void DestroyCubeText() { SingleInstance<CubeText>::Destroy(); }
CubeText* GetCubeText() { return SingleInstance<CubeText>::Get(); }
