// Linear least squares for the table generators: the normal equations are
// solved by Cholesky decomposition.
#pragma once

#include <cmath>
#include <vector>

// Solves the symmetric positive system a x = b in place; the diagonal is first
// raised by the relative ridge (0 for none) against rounding. False when the
// matrix is not positive definite.
inline bool SolveSymmetric(std::vector<double>& a, std::vector<double>& b, int n,
                           double ridge = 0.0) {
  if (ridge != 0.0)
    for (int j = 0; j < n; j++) a[j * n + j] *= 1.0 + ridge;
  for (int j = 0; j < n; j++) {
    double d = a[j * n + j];
    for (int k = 0; k < j; k++) d -= a[j * n + k] * a[j * n + k];
    if (d <= 0.0) return false;
    d = std::sqrt(d);
    a[j * n + j] = d;
    for (int i = j + 1; i < n; i++) {
      double s = a[i * n + j];
      for (int k = 0; k < j; k++) s -= a[i * n + k] * a[j * n + k];
      a[i * n + j] = s / d;
    }
  }
  for (int i = 0; i < n; i++) {
    double s = b[i];
    for (int k = 0; k < i; k++) s -= a[i * n + k] * b[k];
    b[i] = s / a[i * n + i];
  }
  for (int i = n - 1; i >= 0; i--) {
    double s = b[i];
    for (int k = i + 1; k < n; k++) s -= a[k * n + i] * b[k];
    b[i] = s / a[i * n + i];
  }
  return true;
}
