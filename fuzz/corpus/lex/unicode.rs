let café = "naïve ☃"; let 名前 = 'é'; r#type::ñ
éx y /* é */ z // é
  w
xy z /* é */ w
v // é
  u "é" t
