" The mission script of the classic top-down GTA, named mission.ini in any letter case.
autocmd BufNewFile,BufRead [Mm][Ii][Ss][Ss][Ii][Oo][Nn].[Ii][Nn][Ii] setfiletype gta-mission
