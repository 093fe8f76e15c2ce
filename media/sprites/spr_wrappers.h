// Drawing and queries: one wrapper per routine of the sprite-routine
// module. The bank is a buffer filled by Spr_Load, the surface an SPR_ECR.
// Without a bound module the draws give 5 and the queries 0.
#pragma once

#include "media/sprites/spr_types.h"

int Spr_Aff(const void* bank, const SPR_ECR* ecr, int x, int y, int n);
int Spr_AffZoom(const void* bank, const SPR_ECR* ecr, int x, int y, int width, int height, int n);
int Spr_ZoomCoef(const void* bank, const SPR_ECR* ecr, int x, int y, float factor, int n);
int Spr_AffTrs50(const void* bank, const SPR_ECR* ecr, int x, int y, int n);
int Spr_AffTrs(const void* bank, const SPR_ECR* ecr, int x, int y, int n, int level);
int Spw_Aff(const void* bank, const SPR_ECR* ecr, int x, int y);
int Spr_Alpha(const void* bank, const SPR_ECR* ecr, int x, int y, int n);
int Spr_Ecl(const void* bank, const SPR_ECR* ecr, int x, int y, int n, int r, int g, int b);
int Spr_Ombre(const void* bank, const SPR_ECR* ecr, int x, int y, int n, int r, int g, int b);
int Spr_Repal(void* bank, const void* saved, int level, int r, int g, int b);
int Spr_Collision(const void* bank, int n, int x, int y, const POINT* point);
int Spw_Collision(const void* bank, int x, int y, const POINT* point);
int Spr_Convpal32(void* body);
int Spr_Convpal16(void* block);
int Spr_Conv32_64(void* body);
int Spr_Getz(const void* bank, const SPR_ECR* ecr, int x, int y, int n, RECT* rect);
int Spr_Gett(const void* bank, int n, int* size);
int Spr_Getoff(const void* bank, int n, POINT* offset);
int Spr_GetNb(const void* bank);
int Spr_Modoff(void* bank, int n, int x, int y);
int Spr_SavPal(void* bank, void* saved);
int Spr_RestoPal(void* bank, void* saved);
int Spr_OmbrePal(void* bank, const void* saved, int level);
