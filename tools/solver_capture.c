/* A stand-in for the solver library that keeps a copy of every solver run's
 * files. Built and placed beside a copy of vesk-cli by compare-outputs.sh: it
 * forwards each call to the real library (VESK_CAPTURE_REAL, a path) and then
 * copies the run's .in2, .out, .err, .dat, .vk1 and .vk2 files into
 * VESK_CAPTURE_DIR as NNNN.ext, numbered in call order. Runs of a design map
 * are numbered as they finish, so the map is captured with one worker only. */
#include <dlfcn.h>
#include <stdatomic.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef int32_t (*Entry)(const char*);

static void CopyFile(const char* from, const char* to) {
    FILE* in = fopen(from, "rb");
    if (in == NULL) return;
    FILE* out = fopen(to, "wb");
    if (out != NULL) {
        char buffer[65536];
        size_t got;
        while ((got = fread(buffer, 1, sizeof buffer, in)) > 0) fwrite(buffer, 1, got, out);
        fclose(out);
    }
    fclose(in);
}

__attribute__((visibility("default"))) int32_t VeskJirn(const char* inputPath) {
    static atomic_int calls;
    const char* real = getenv("VESK_CAPTURE_REAL");
    const char* dir = getenv("VESK_CAPTURE_DIR");
    void* handle = real != NULL ? dlopen(real, RTLD_NOW | RTLD_LOCAL) : NULL;
    Entry entry = handle != NULL ? (Entry)dlsym(handle, "VeskJirn") : NULL;
    if (entry == NULL) {
        fprintf(stderr, "solver_capture: cannot load VESK_CAPTURE_REAL\n");
        abort();
    }
    const int32_t status = entry(inputPath);
    const int number = atomic_fetch_add(&calls, 1);
    if (dir != NULL) {
        char base[4096];
        snprintf(base, sizeof base, "%s", inputPath);
        char* dot = strrchr(base, '.');
        if (dot != NULL) *dot = '\0';
        static const char* const kExtensions[] = {".in2", ".out", ".err", ".dat", ".vk1", ".vk2"};
        for (size_t k = 0; k < sizeof kExtensions / sizeof kExtensions[0]; ++k) {
            char from[4200], to[4200];
            snprintf(from, sizeof from, "%s%s", base, kExtensions[k]);
            snprintf(to, sizeof to, "%s/%04d%s", dir, number, kExtensions[k]);
            CopyFile(from, to);
        }
        char statusPath[4200];
        snprintf(statusPath, sizeof statusPath, "%s/%04d.status", dir, number);
        FILE* file = fopen(statusPath, "w");
        if (file != NULL) {
            fprintf(file, "%d\n", (int)status);
            fclose(file);
        }
    }
    dlclose(handle);
    return status;
}
